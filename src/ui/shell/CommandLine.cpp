/*
 * Parses the program's arguments into a CommandLine and turns one back into arguments. parse takes
 * an optional leading "--tcp HOST[:PORT]" pair and hands the rest to parseAction. That accepts
 * nothing, --version or --help alone, --print or --print-to with exactly their operands, or one
 * file; anything else gives a result with its error set. arguments() writes the same request back
 * with an absolute file path.
 */
#include "ui/shell/CommandLine.h"

#include <QFileInfo>

#include "util/ProgramVersion.h"

namespace rt::ui {
namespace {

// A result carrying only the error; its other fields keep their defaults, so ok() is false and the
// action stays NewDocument.
CommandLine failure(const QString& error)
{
    CommandLine result;
    result.error = error;
    return result;
}

} // namespace

QString CommandLine::usage()
{
    return QStringLiteral("usage: rigtender [--tcp HOST[:PORT]] [FILE | --print FILE | --print-to FILE PRINTER]\n"
                          "       rigtender --help | --version");
}

QString CommandLine::infoText() const
{
    switch (action) {
    case Action::ShowVersion: return QString::fromLatin1(kProgramVersionLine);
    case Action::ShowHelp: return usage();
    default: return {};
    }
}

QStringList CommandLine::arguments() const
{
    QStringList result;
    if (!tcpLink.isEmpty())
        result << QStringLiteral("--tcp") << tcpLink;
    // The path is made absolute against this process's current folder, so the instance receiving
    // the list finds the same file whatever its own folder.
    const QString absolute = file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath();
    switch (action) {
    case Action::NewDocument:
        break;
    case Action::Open:
        result << absolute;
        break;
    case Action::Print:
        result << QStringLiteral("--print") << absolute;
        break;
    case Action::PrintTo:
        result << QStringLiteral("--print-to") << absolute << printer;
        break;
    case Action::ShowVersion:
        result << QStringLiteral("--version");
        break;
    case Action::ShowHelp:
        result << QStringLiteral("--help");
        break;
    }
    return result;
}

CommandLine CommandLine::parse(const QStringList& given)
{
    QStringList arguments = given;
    QString tcpLink;
    // --tcp counts only as the first argument: {"--tcp", "ctl:502", "plant.cfg"} gives tcpLink
    // "ctl:502" and opens plant.cfg, while a later --tcp is an unknown option.
    if (!arguments.isEmpty() && arguments.front() == QLatin1String("--tcp")) {
        if (arguments.size() < 2 || arguments[1].isEmpty())
            return failure(QStringLiteral("--tcp needs HOST[:PORT]"));
        tcpLink = arguments[1];
        arguments.remove(0, 2);
    }
    CommandLine result = parseAction(arguments);
    // A failed action drops the link, so an error result has an empty tcpLink.
    if (result.ok())
        result.tcpLink = tcpLink;
    return result;
}

CommandLine CommandLine::parseAction(const QStringList& arguments)
{
    CommandLine result;
    // No arguments means a new document.
    if (arguments.isEmpty())
        return result;
    const QString& first = arguments.front();
    // --version and --help must stand alone; "--help x" falls through to the unknown-option error.
    if (arguments.size() == 1 && (first == QLatin1String("--version") || first == QLatin1String("--help"))) {
        result.action = first == QLatin1String("--version") ? Action::ShowVersion : Action::ShowHelp;
        return result;
    }
    if (first == QLatin1String("--print") || first == QLatin1String("--print-to")) {
        const bool printTo = first == QLatin1String("--print-to");
        // The operand counts are exact: "--print a b" and "--print-to a" are errors, and so are
        // empty operands.
        const qsizetype expected = printTo ? 3 : 2;
        if (arguments.size() != expected || arguments[1].isEmpty() || (printTo && arguments[2].isEmpty()))
            return failure(first + QStringLiteral(" needs ") + (printTo ? QStringLiteral("a file and a printer")
                                                                         : QStringLiteral("a file")));
        result.action = printTo ? Action::PrintTo : Action::Print;
        result.file = arguments[1];
        if (printTo)
            result.printer = arguments[2];
        return result;
    }
    if (first.startsWith(QLatin1String("--")))
        return failure(QStringLiteral("unknown option ") + first);
    // A plain argument must be the only one left.
    if (arguments.size() != 1)
        return failure(QStringLiteral("only one file can be opened"));
    result.action = Action::Open;
    result.file = first;
    return result;
}

} // namespace rt::ui
