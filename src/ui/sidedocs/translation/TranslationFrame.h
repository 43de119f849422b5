#pragma once
// The frame of one translation ("Lang" document): it owns the translation and
// its list, and carries its commands: save, print, find, the options, and the
// read from and dump to a controller.
#include <QPointer>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "ui/shell/CDocFrame.h"
#include "ui/shell/FrameCommands.h"

class QAction;
class QPrinter;

namespace rt {
class CTranslation;
class SideDocTransfer;
class TranslationDocument;
} // namespace rt

namespace rt::ui {

class CTransView;

class TranslationFrame : public CDocFrame {
    Q_OBJECT
public:
    enum Command : int {
        kCmdFind = 57636,
        kCmdRead = 32790,
        kCmdDump = 32791,
        kCmdOptions = 32792,
        kCmdSave = 57603,
        kCmdSaveAs = 57604,
        kCmdPrint = 57607,
        kCmdPrintPreview = 57609,
    };
    static constexpr char kFileFilter[] = "rackPilot.net Translation File (*.LGM)|*.LGM|All Files (*.*)|*.*||";
    static constexpr char kExtension[] = ".LGM";

    TranslationFrame(RigTenderApp& app, const Platform& platform, QWidget* parent = nullptr);
    ~TranslationFrame() override;

    CTranslation& translation();
    // The read and send flow of this window; a read started here runs in a new
    // window with the same job settings.
    SideDocTransfer& transfer() { return *m_transfer; }
    CTransView* view() const { return m_view; }
    QAction* action(int commandId) const;
    const std::string& path() const { return m_path; }
    std::string title() const;

    // Reads the file (its messages shown); an upgraded file is then backed up
    // and saved under its name.
    bool loadFile(const QString& path);

    bool save();
    bool saveAs();
    // "Read all translation entries": a new, empty translation window reads the
    // controller's translation; it closes again when the read fails.
    TranslationFrame* readFromController();
    // Reads the controller's translation into this (new, empty) window.
    bool readHere();
    // "Dump translated text": the checks, then the image goes to the controller.
    bool dumpToController();
    // "Translation Options"; true when accepted.
    bool editOptions();
    void printOn(QPrinter& printer);
    void print();
    void printPreview();
    // The document's state in the title ("Lang1*").
    void updateTitle();

protected:
    void addDocumentFileCommands(QMenu* fileMenu) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildCommands();
    bool saveTo(const std::string& path);
    bool askToSaveChanges();

    void readFinished(bool converted);

    Platform m_platform;
    std::unique_ptr<TranslationDocument> m_document;
    std::unique_ptr<SideDocTransfer> m_transfer;
    CTransView* m_view = nullptr;
    FrameCommands<TranslationFrame> m_commands;
    std::string m_path;
    std::string m_untitled;
};

} // namespace rt::ui
