#pragma once
// What the program was started to do: a new document, open a file, or print a file
// (on the default printer or a named one). Printing is carried out by the
// document code once the file is open.
#include <QString>
#include <QStringList>

namespace rt::ui {

struct CommandLine {
    // ShowVersion and ShowHelp print infoText() and end the program.
    enum class Action { NewDocument, Open, Print, PrintTo, ShowVersion, ShowHelp };

    Action action = Action::NewDocument;
    QString file;
    QString printer;
    // "--tcp HOST[:PORT]" before the rest: a new configuration document talks to
    // that controller instead of COM1.
    QString tcpLink;
    QString error; // not empty when the arguments could not be understood

    // The arguments after the program name, Qt's own options already taken out.
    static CommandLine parse(const QStringList& arguments);
    static CommandLine parseAction(const QStringList& arguments);
    static QString usage();
    // What --version or --help prints; empty for every other action.
    QString infoText() const;
    // The arguments that ask for the same from another folder (the file made
    // absolute): what a second start hands to the running instance.
    QStringList arguments() const;

    bool ok() const { return error.isEmpty(); }
    bool operator==(const CommandLine&) const = default;
};

} // namespace rt::ui
