/*
 * Pictures a translation window filled with Bulgarian samples, then its "Edit Text" and
 * "Translation Options" dialogs. A new translation document is created through the app. Its
 * CTranslation is filled directly, and the view is refreshed to show it. The two dialogs are built
 * over the frame and pictured as modals. Finally the modified mark is cleared and the frame
 * closed.
 */
#include "TranslationScreens.h"

#include <QDialog>

#include "ScreenRecorder.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/translation/CEditTextDlg.h"
#include "ui/sidedocs/translation/CTransOptionsDlg.h"
#include "ui/sidedocs/translation/CTransView.h"
#include "ui/sidedocs/translation/TranslationDocumentType.h"
#include "ui/sidedocs/translation/TranslationFrame.h"
#include "ui/sidedocs/translation/TranslationModel.h"

namespace rt::screens {
namespace {

// The same character set number goes to the translation, to the UTF-8 encoding of each sample and
// to both dialogs.
constexpr int kCyrillicSet = 2;

// Pairs a text slot of the translation with its text. Slots not listed, such as 8 or 16 to 18,
// stay as they were.
struct Sample {
    int slot;
    const char* text; // UTF-8
};

// The first texts of the controller in Bulgarian.
const Sample kSamples[] = {
    {2, "Quorra.net Готов"},       {3, "Натиснете SET"},         {4, "Печат"},
    {5, "Поставете карта"},        {6, "Невалидна карта"},       {7, "Изисква се карта"},
    {9, "Моля, изчакайте"},        {10, "Печатът тече"},         {11, "Нямате разрешение"},
    {12, "Натиснете ENTER накрая"}, {13, "Поставете билет"},      {14, "Извадете билета"},
    {15, "Няма налични рецепти"},  {19, "Въведете количество"},  {22, "Натиснете START"},
};

} // namespace

void recordTranslationWindow(ScreenRecorder& recorder, ui::RigTenderApp& app)
{
    ui::TranslationFrame* frame = nullptr;
    // The new frame is taken to be the last one in the app's list. qobject_cast gives null if that
    // frame is not a TranslationFrame.
    if (app.newDocument(ui::TranslationDocumentType::kResourceId) && !app.frames().isEmpty())
        frame = qobject_cast<ui::TranslationFrame*>(app.frames().last());
    if (frame == nullptr) {
        recorder.save(nullptr, QStringLiteral("translation-window")); // noted as missing
        return;
    }
    CTranslation& translation = frame->translation();
    translation.setCharSet(kCyrillicSet);
    translation.setName("Sofia rack 7");
    for (const Sample& sample : kSamples)
        translation.setText(sample.slot, CodePage::fromUtf8(sample.text, kCyrillicSet).value_or(""));
    // Needed because the translation was changed directly rather than through the view.
    frame->view()->refresh();
    frame->view()->selectRow(5);
    frame->resize(720, 520);
    recorder.save(frame, QStringLiteral("translation-window"));

    ui::TranslationModel* model = frame->view()->translationModel();
    // Builds the dialog from row 22's original and translated text as the model holds them, in the
    // view's font.
    ui::CEditTextDlg edit(frame->view()->font(), model->original(22), model->translationText(22), kCyrillicSet,
                          app.platform().platform().prompt, frame);
    recorder.saveModal(QStringLiteral("translation-edit-text"), [&edit] { edit.exec(); });
    ui::CTransOptionsDlg options(QStringLiteral("Sofia rack 7"), kCyrillicSet, frame);
    recorder.saveModal(QStringLiteral("translation-options"), [&options] { options.exec(); });
    // Clears the modified mark left by the edits above before the frame is closed.
    translation.setModified(false);
    frame->close();
}

} // namespace rt::screens
