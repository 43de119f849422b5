#include "ReportScreens.h"

#include <QCoreApplication>
#include <string>
#include <tuple>
#include <vector>

#include "ScreenRecorder.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/DataItemPicker.h"
#include "sidedocs/report/ItemSample.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/CSelectTargetDlg.h"
#include "ui/sidedocs/report/CAdvancedItemDlg.h"
#include "ui/sidedocs/report/CReportFrame.h"
#include "ui/sidedocs/report/CReportItemCtl.h"
#include "ui/sidedocs/report/CReportView.h"
#include "ui/sidedocs/report/CSelectDataItemDlg.h"

namespace rt::screens {
namespace {

// The first data entries of the picker's tree, to show sample values.
std::vector<std::uint32_t> sampleKeys(std::size_t count)
{
    std::vector<std::uint32_t> keys;
    for (const PickerGroup& group : DataItemPicker::tree())
        for (const PickerEntry& entry : group.entries)
            if (keys.size() < count && !ItemSample::hasOptionTexts(*entry.entry))
                keys.push_back(DataItemPicker::pickedKey(*entry.entry, 1));
    return keys;
}

void fillTicket(CReport& report)
{
    // The labels below are placed by line and column on the ticket's character grid.
    report.title = "Loading Ticket";
    const std::vector<std::tuple<int, int, std::string>> texts = {
        {0, 24, "BILL OF LADING"}, {2, 0, "Bay:"},         {2, 40, "Date:"},  {4, 0, "Product:"},
        {6, 0, "Gross Volume:"},   {7, 0, "Net Volume:"},  {9, 0, "Seal No.:"}, {11, 0, "Driver signature:"},
    };
    for (const auto& [line, column, text] : texts) {
        std::unique_ptr<ReportItem> item = report.makeItem();
        item->line = line;
        item->column = column;
        item->text = text;
        report.insertItem(std::move(item));
    }
    int line = 6;
    for (std::uint32_t key : sampleKeys(2)) {
        std::unique_ptr<ReportItem> item = report.makeItem();
        item->line = line++;
        item->column = 16;
        item->type = kItemDataValue;
        item->dataRegister = key;
        // Each data item is refreshed from its key with sample values before it is inserted.
        ItemSample::refresh(*item, true);
        report.insertItem(std::move(item));
    }
}

} // namespace

void recordReportWindows(ScreenRecorder& recorder, ui::RigTenderApp& app, const Platform& platform)
{
    auto* frame = new ui::CReportFrame(app, platform);
    fillTicket(frame->document());
    frame->document().modified = false;
    frame->view()->rebuild(true);
    app.addFrame(frame);
    frame->resize(900, 600);
    frame->activateWindow();
    // (6, 16) is the first data value item. If sampleKeys returned nothing, this is null: the item
    // dialog is then skipped and key 0 is used for the other dialogs.
    ReportItem* focused = frame->document().findItemAt(6, 16);
    if (ui::CReportItemCtl* control = frame->view()->controlOf(focused))
        control->setFocus();
    waitUntil([] { return false; }, 300);
    recorder.save(frame, QStringLiteral("report-window"));

    if (focused != nullptr)
        recorder.saveModal(QStringLiteral("report-item"), [&] { frame->view()->editItem(*focused); });
    const std::uint32_t key = focused != nullptr ? focused->dataRegister : 0;
    recorder.saveModal(QStringLiteral("report-select-data-item"), [&] {
        ui::CSelectDataItemDlg dialog(key, platform.prompt, frame);
        dialog.exec();
    });
    // The advanced options dialog gets fresh fields of the same type and key, not the ticket item
    // itself.
    recorder.saveModal(QStringLiteral("report-advanced-options"), [&] {
        ItemFields fields;
        fields.type = kItemDataValue;
        fields.dataRegister = key;
        ui::CAdvancedItemDlg dialog(fields, platform.prompt, frame);
        dialog.exec();
    });
    recorder.saveModal(QStringLiteral("report-options"), [&] { frame->view()->showOptions(); });
    recorder.saveModal(QStringLiteral("report-type"), [&] {
        // The type dialog lists the targets of the report kind.
        ui::CSelectTargetDlg::choose("Select Report Type", "Report Destination Options:", reportKind().targets, frame);
    });
    // Clears the flag again so the window closes as an unchanged document.
    frame->document().modified = false;
    frame->close();
}

} // namespace rt::screens
