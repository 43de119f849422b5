/*
 * Fills a new card database window with generated driver cards and saves pictures of the window
 * and of the record and HID dialogs for one of its rows. The window is created through the app's
 * own document type, so the pictures show the real frame, view and dialogs. Both dialogs are
 * opened on the record at row kShownRow and are cancelled by the recorder. If the window cannot be
 * created, the failure is noted and the function returns early.
 */
#include "DatabaseScreens.h"

#include <array>

#include "ScreenRecorder.h"
#include "sidedocs/carddb/CardRecord.h"
#include "sidedocs/carddb/HidCode.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/carddb/CDatabaseFrame.h"
#include "ui/sidedocs/carddb/CDatabaseRecordDlg.h"
#include "ui/sidedocs/carddb/CDatabaseView.h"
#include "ui/sidedocs/carddb/CHidEncodeDlg.h"
#include "ui/sidedocs/carddb/DatabaseDocumentType.h"

namespace rt::screens {
namespace {

using namespace rt::carddb;

constexpr int kCards = 320;
constexpr int kPictureWidth = 900;
constexpr int kPictureHeight = 480;
constexpr int kShownRow = 42;

constexpr std::array kNames{"Alvarez", "Brandt", "Chen", "Dubois", "Eriksen", "Farouk", "Garcia", "Hughes",
                            "Ivanova", "Jensen", "Kowalski", "Lindqvist", "Moreau", "Novak", "Okafor", "Petrov"};
constexpr std::array kCarriers{"North Haul", "Ridge Fuels", "Bayside Tankers", "Plains Transport", "Coastal Freight"};
constexpr std::array kProducts{"Diesel", "Gasoline", "Jet A", "Diesel and Gasoline", "All products"};

// A terminal's card list: HID cards of one facility and a few raw cards.
std::string sampleRecord(int i)
{
    // Every ninth card (i = 0, 9, 18, ...) gets a plain number; for example, i = 9 gives 100000 +
    // 333 = 100333. The rest are HID-encoded, with the first part cycling through 0..2 and the
    // last part set to 1000 + 13i.
    const std::string id = i % 9 == 0 ? std::to_string(100000 + 37 * i)
                                      : HidCode::encode({static_cast<std::uint32_t>(i % 3), 27,
                                                         static_cast<std::uint32_t>(1000 + 13 * i)});
    // Multiplying by 7919 spreads the PINs over 0..9999; for example, i = 3 gives 23757 % 10000 =
    // 3757.
    const std::string pin = std::to_string((i * 7919) % 10000);
    const std::string name = std::string(kNames[static_cast<std::size_t>(i) % kNames.size()]) + " #" + std::to_string(i);
    // The carrier changes with every card, but the product changes only every three cards, because
    // it is indexed by i / 3.
    return CardRecord::check({id, pin, name, kCarriers[static_cast<std::size_t>(i) % kCarriers.size()],
                              kProducts[static_cast<std::size_t>(i / 3) % kProducts.size()]})
        .record;
}

} // namespace

void recordDatabaseWindows(ScreenRecorder& recorder, ui::RigTenderApp& app)
{
    if (!app.newDocument(ui::DatabaseDocumentType::kResourceId)) {
        recorder.noteFailure(QStringLiteral("database-window"));
        return;
    }
    auto* frame = qobject_cast<ui::CDatabaseFrame*>(app.activeFrame());
    if (frame == nullptr) {
        recorder.noteFailure(QStringLiteral("database-window"));
        return;
    }
    for (int i = 0; i < kCards; ++i)
        frame->database().insert(sampleRecord(i));
    frame->resize(kPictureWidth, kPictureHeight);
    frame->view()->refresh(kShownRow);
    recorder.save(frame, QStringLiteral("database-window"));

    // The record is copied once, before the dialogs run, so both dialogs work on the same row.
    const std::string record = frame->database().record(kShownRow);
    recorder.saveModal(QStringLiteral("database-record"), [&] {
        ui::CDatabaseRecordDlg dialog(record, app.platform().prompt, frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("database-hid"), [&] {
        // The HID dialog receives only the record's ID field, not the whole record.
        ui::CHidEncodeDlg dialog(CardRecord::field(record, CardRecord::kIdField), app.platform().prompt, frame);
        dialog.exec();
    });
    // Clears the modified flag so the generated cards do not count as unsaved changes.
    frame->database().setModified(false);
}

} // namespace rt::screens
