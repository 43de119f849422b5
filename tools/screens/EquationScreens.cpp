/*
 * Creates an equation set window through its document type, fills it with a small interlock set
 * checked line by line, and saves pictures of the window and of the line dialog for index 4. All
 * draft lines are built before any expression is checked, so each check sees the whole set. The
 * line being edited is left out of the list of other lines that the dialog receives.
 */
#include "EquationScreens.h"

#include <QListWidget>
#include <vector>

#include "ScreenRecorder.h"
#include "sidedocs/equations/EquationParser.h"
#include "ui/platform/QtPlatform.h"
#include "ui/shell/RigTenderApp.h"
#include "ui/sidedocs/equations/CEquationFrame.h"
#include "ui/sidedocs/equations/CEquationLineDlg.h"
#include "ui/sidedocs/equations/CEquationView.h"
#include "ui/sidedocs/equations/EquationDocumentType.h"

namespace rt::screens {
namespace {

using namespace rt::equations;

// lineType and registerNumber say which line the equation drives; expression is its text before
// checking.
struct SampleLine {
    int lineType;
    int registerNumber;
    const char* expression;
};

// A bay's interlocks: a comment, temporaries, a register, an output and a timer.
const SampleLine kSampleSet[] = {
    {kComment, 1, "Bay 3: stop the pump when both permissives drop"},
    {kTempBool, 1, "USERBOOL1 AND NOT USERBOOL2"},
    {kTempFloat, 1, "USERFLOAT1 * 0.25 + 12.5"},
    {kUserFloat, 4, "TEMPFLOAT1 IF TEMPBOOL1"},
    {kDigOut1 + 2, 1, "TEMPBOOL1 OR @102694915"},
    {kTimer1 + 2, 1, "30 IF TEMPBOOL1"},
    {kUserAlarm, 1, "2 IF USERFLOAT4 > 100"},
};

constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 360;

} // namespace

void recordEquationWindows(ScreenRecorder& recorder, ui::RigTenderApp& app)
{
    if (!app.newDocument(ui::EquationDocumentType::kResourceId)) {
        recorder.noteFailure(QStringLiteral("equation-window"));
        return;
    }
    auto* frame = qobject_cast<ui::CEquationFrame*>(app.activeFrame());
    if (frame == nullptr) {
        recorder.noteFailure(QStringLiteral("equation-window"));
        return;
    }
    // The drafts carry only each line's type and register. Every draft is passed to the check, so
    // an expression that names a later line is checked against the whole set, not just the lines
    // pasted so far.
    std::vector<CEquation> draft;
    for (const SampleLine& sample : kSampleSet) {
        CEquation line;
        line.lineType = sample.lineType;
        line.registerNumber = static_cast<std::uint16_t>(sample.registerNumber);
        draft.push_back(line);
    }
    for (std::size_t i = 0; i < std::size(kSampleSet); ++i)
        frame->document().paste(std::nullopt, EquationParser::check(draft[i], kSampleSet[i].expression, draft).line);
    frame->document().setName("Bay 3 interlocks");
    // Index 4 is the same index the line dialog below opens.
    frame->refresh(4);
    frame->resize(kPictureWidth, kPictureHeight);
    recorder.save(frame, QStringLiteral("equation-window"));

    std::vector<CEquation> others = frame->document().lines();
    // Removes the line being edited, so the dialog gets only the other lines to check against.
    others.erase(others.begin() + 4);
    recorder.saveModal(QStringLiteral("equation-line"), [&] {
        ui::CEquationLineDlg dialog(frame->document().line(4), others, app.platform().prompt, frame);
        dialog.exec();
    });
    // Clears the modified flag so the sample set does not count as unsaved work.
    frame->document().setModified(false);
}

} // namespace rt::screens
