#pragma once
// Registers the document types the program has, in the order of their resources
// (4, 6, 7, 8, 9, 11, 12). Each document type adds its entry here as it is built.
namespace rt::ui {

class RigTenderApp;

void registerStandardDocumentTypes(RigTenderApp& app);

} // namespace rt::ui
