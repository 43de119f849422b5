#pragma once
// The application object: start-up in order, the document types, the frames, the
// general options and the recent files, and the application-level commands.
#include <QList>
#include <QObject>
#include <QPointer>
#include <vector>

#include "comm/ExchangeGuard.h"
#include "ui/shell/CDocFrame.h"
#include "ui/shell/CommandLine.h"
#include "ui/shell/DocumentTypeRegistry.h"
#include "ui/shell/GeneralOptions.h"
#include "ui/shell/HelpDesk.h"
#include "ui/shell/RecentFileList.h"

namespace rt {
class CrigTenderDoc;
}

namespace rt::ui {

class QtPlatform;
class SingleInstance;

class RigTenderApp : public QObject {
    Q_OBJECT
public:
    static constexpr char kMakerWebAddress[] = "https://www.korvath.example/";

    explicit RigTenderApp(QtPlatform& platform, QObject* parent = nullptr);
    ~RigTenderApp() override;

    // Start-up after the single-instance check; false when it has to end here.
    bool start(const CommandLine& commandLine);
    // The command lines of later starts are carried out here.
    void listenTo(SingleInstance& instance);

    DocumentTypeRegistry& documentTypes() { return m_types; }
    const GeneralOptions& options() const { return m_options; }
    RecentFileList& recentFiles() { return m_recentFiles; }
    HelpDesk& help() { return m_help; }
    QtPlatform& platform() { return m_platform; }
    // Whether any window talks to a controller now; linkBusyChanged tells when that changes.
    ExchangeGuard& exchanges() { return m_exchanges; }
    QList<CDocFrame*> frames() const;
    CDocFrame* activeFrame() const { return m_activeFrame; }
    // The command line being carried out, for the document types while they make
    // its document: a print request, the link of a new document. A plain new
    // document at any other time.
    const CommandLine& request() const { return m_request; }

    // A frame made by a document type joins the application and becomes its main window.
    void addFrame(CDocFrame* frame);
    bool newDocument(int resourceId);
    bool newDefaultDocument();
    bool openFile(const QString& path);
    void setOptions(const GeneralOptions& options);
    // The documents of the open configuration frames, oldest first.
    std::vector<CrigTenderDoc*> configDocuments() const;
    // The configuration document a side document's transfer uses: the only one,
    // or the one the user picks; none when none is open or the user cancels.
    CrigTenderDoc* chooseConfigDocument();

public slots:
    void chooseAndOpenFile();
    void showGeneralOptions();
    void showAbout();
    void visitMakerWebSite();
    void exitAll();

signals:
    // Every open configuration document refreshes its views on it.
    void optionsChanged();
    // An exchange with a controller began (true) or the link is free again (false).
    void linkBusyChanged(bool busy);

private:
    bool carryOut(const CommandLine& commandLine);
    void makeActive(CDocFrame* frame);
    void noteRecentFile(const QString& path);
    void takeHandedOver(const QStringList& arguments);

    QtPlatform& m_platform;
    DocumentTypeRegistry m_types;
    GeneralOptions m_options;
    RecentFileList m_recentFiles;
    HelpDesk m_help;
    CommandLine m_request;
    QList<QPointer<CDocFrame>> m_frames;
    QPointer<CDocFrame> m_activeFrame;
    ExchangeGuard m_exchanges;
};

} // namespace rt::ui
