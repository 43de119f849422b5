/*
 * Keeps one fixed table of side-document kinds and answers two lookups over it: which kind and
 * target index a command word names, and whether the controller must pass a kind-specific check
 * before a send. Kinds are matched by address, so each table entry must be the one object its
 * accessor returns. Only the translation kind has a check, which builds a connection from the link
 * options and asks about the controller revision.
 */
#include "cli/SideDocKinds.h"

#include <string>

#include "sidedocs/carddb/CDatabase.h"
#include "sidedocs/equations/CEquationDoc.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/translation/TranslationDocument.h"
#include "sidedocs/translation/TranslationDump.h"

namespace rt::cli {

std::span<const SideDocKind* const> sideDocKinds()
{
    // Built on the first call and reused after that. Its order is the search order of
    // findSideDocTarget, so the first kind holding a matching word wins.
    static const SideDocKind* const kinds[] = {
        &reportKind(),
        &equations::equationsKind(),
        &TranslationDocument::translationKind(),
        &carddb::databaseKind(),
    };
    return kinds;
}

// The word must match exactly, so case counts. Both out-parameters are set only on a match and are
// left as they were on false.
bool findSideDocTarget(const std::string& word, const SideDocKind*& kind, std::size_t& target)
{
    for (const SideDocKind* candidate : sideDocKinds()) {
        for (std::size_t i = 0; i < candidate->targets.size(); ++i) {
            if (candidate->targets[i].word == word) {
                kind = candidate;
                target = i;
                return true;
            }
        }
    }
    return false;
}

namespace {

bool translationControllerCheck(const LinkOptions& link, ConsolePlatform& console)
{
    Connection connection(console.platform());
    applyLinkOptions(link, console.profile, connection);
    return TranslationDump::checkControllerRevision(connection, console.prompt);
}

struct SendCheck {
    const SideDocKind& kind;
    bool (*check)(const LinkOptions& link, ConsolePlatform& console);
};

} // namespace

bool controllerAcceptsSend(const SideDocKind& kind, const LinkOptions& link, ConsolePlatform& console)
{
    static const SendCheck checks[] = {
        {TranslationDocument::translationKind(), translationControllerCheck},
    };
    for (const SendCheck& row : checks) {
        // Kinds are compared by identity, and any kind without a row passes with true.
        if (&row.kind == &kind)
            return row.check(link, console);
    }
    return true;
}

} // namespace rt::cli
