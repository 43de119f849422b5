// Writes the seed corpora with the program's own writers (archive, image,
// document header, simulator framing and state file), so that every seed is a
// file the readers meet in real use. The ".ml" seeds come from rigtender-cli
// (make-seeds.sh). Usage: fuzz_write_seeds FUZZ-FOLDER
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ReaderScript.h"
#include "config/DocumentHeader.h"
#include "sim/Framing.h"
#include "catalog/Catalogue.h"
#include "sidedocs/carddb/CardImage.h"
#include "sidedocs/carddb/DdmFile.h"
#include "sidedocs/report/CReport.h"
#include "sidedocs/report/ItemSample.h"
#include "sidedocs/report/ReportFile.h"
#include "sidedocs/report/ReportImage.h"
#include "sim/ProgramMemory.h"
#include "support/FakePlatform.h"
#include "util/ArchiveWriter.h"
#include "util/ImageWriter.h"
#include "catalog/DisplayLiterals.h"
#include "sidedocs/translation/CTranslation.h"
#include "sidedocs/translation/CodePage.h"
#include "sidedocs/translation/TranslationImage.h"
#include "support/FakePlatform.h"

namespace {

namespace fs = std::filesystem;
using namespace rt;
using namespace rt::fuzz;

// The archive harness's own operations, after the shared ones.
enum ArchiveOp : std::uint8_t { kOpCount = kBoundedOpCount, kOpString, kOpStringArray, kOpClassTag };

// Identifiers written into the document headers of the translation and older .ml seeds;
// kMlEndMarker follows the last record of the .ml seed.
constexpr std::int32_t kTranslationIdentifier = 30536;
constexpr std::int32_t kOlderMlIdentifier = 30520;
constexpr std::int32_t kMlEndMarker = 53713;

// The folder given on the command line; main sets it before any seed function runs, and every
// corpus lies in a harness-named subfolder of it.
fs::path g_root;

// Each harness finds its seeds in g_root/harness/corpus; the folder is created on demand, and a
// seed of the same name is overwritten.
void writeSeed(const std::string& harness, const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    const fs::path folder = g_root / harness / "corpus";
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeTextSeed(const std::string& harness, const std::string& name, const std::string& text)
{
    writeSeed(harness, name, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Puts each value behind the operation byte that makes the script harness read it back, so the
// seed replays with no failed read. The byte, text and skip operations carry their count first (3,
// 12 and 2), then that many bytes. As a template it gives one script to both the archive and the
// image writer.
template <typename Writer>
void writeBoundedFields(Writer& w)
{
    w.writeU8(kOpU8); w.writeU8(0x5A);
    w.writeU8(kOpU16); w.writeU16(0x1234);
    w.writeU8(kOpU32); w.writeU32(0xDEADBEEF);
    w.writeU8(kOpI16); w.writeI16(-2);
    w.writeU8(kOpI32); w.writeI32(-100000);
    w.writeU8(kOpF32); w.writeF32(0.09f);
    w.writeU8(kOpF64); w.writeF64(1234.5);
    w.writeU8(kOpBytes); w.writeU8(3); w.writeU8(1); w.writeU8(2); w.writeU8(3);
    w.writeU8(kOpFixedText); w.writeU8(12); w.writeFixedText("TRANSRPT", 12);
    w.writeU8(kOpSkip); w.writeU16(2); w.writeU16(0);
}

void archiveSeeds()
{
    ArchiveWriter fields;
    writeBoundedFields(fields);
    writeSeed("archive_reader", "fields.bin", fields.bytes());

    ArchiveWriter strings;
    // String lengths of zero, three and 300, the last above what one byte can count.
    for (const std::string& text : {std::string(), std::string("abc"), std::string(300, 'x')}) {
        strings.writeU8(kOpString);
        strings.writeString(text);
    }
    strings.writeU8(kOpStringArray); strings.writeStringArray({"one", "", "three"});
    strings.writeU8(kOpCount); strings.writeCount(5);
    // Counts of 5 and 70000, the second beyond 16 bits.
    strings.writeU8(kOpCount); strings.writeCount(70000);
    writeSeed("archive_reader", "strings.bin", strings.bytes());

    ArchiveWriter objects;
    // Names repeat, so the class tag reader meets names it has already seen as well as new ones,
    // each followed by an ordinary 32-bit read.
    for (const char* name : {"ReportItem", "ReportItem", "DisplayItem", "ReportItem", "DisplayItem"}) {
        objects.writeU8(kOpClassTag);
        objects.writeClassTag(name, 1);
        objects.writeU8(kOpI32);
        objects.writeI32(7);
    }
    writeSeed("archive_reader", "objects.bin", objects.bytes());
}

void imageSeeds()
{
    ImageWriter fields;
    writeBoundedFields(fields);
    // With a fitting CRC appended, the image harness takes its valid path and scripts over the
    // bytes before the CRC.
    fields.appendCrc();
    writeSeed("image_reader", "fields.cfg", fields.bytes());

    ImageWriter named; // a name field as the controller files begin
    named.writeU8(kOpFixedText); named.writeU8(30); named.writeFixedText("Translation", 30);
    named.writeU8(kOpU16); named.writeU16(2);
    named.appendCrc();
    writeSeed("image_reader", "named.cfg", named.bytes());
}

// The same header-and-texts bytes go to both the literal_revisions and lgm_file corpora; only the
// version and the texts vary between seeds.
void translationSeed(const std::string& name, float version, const std::vector<std::string>& texts)
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = kTranslationIdentifier;
    header.version = version;
    header.description = "RigTender Translation (.LGM)";
    writeDocumentHeader(writer, header);
    writer.writeI32(1);
    writer.writeFixedText("Seed", 43);
    writer.writeStringArray(texts);
    writeSeed("literal_revisions", name, writer.bytes());
    writeSeed("lgm_file", name, writer.bytes());
}

// Images as a controller sends them: empty, one Cyrillic text, a few capitalised
// texts (small, since the replay runs every truncation of each seed).
void translationImageSeeds()
{
    test::FakePlatform fake;
    CTranslation translation;
    translation.setName("Seed translation with a long name");
    translation.setCharSet(2);
    const auto write = [&](const char* name) {
        if (const auto image = TranslationImage::build(translation, fake.progress))
            writeSeed("translation_image", name, *image);
    };
    // The translation is reused, so each later seed also holds the texts set for the earlier ones:
    // capitals.CFG keeps slot 0 as well as slots 1 to 39.
    write("empty.CFG");
    translation.setText(0, "\xCD\xE0\xF2\xE8\xF1\xED\xE5\xF2\xE5");
    write("cyrillic.CFG");
    for (int slot = 1; slot < 40; ++slot)
        translation.setText(slot, CodePage::upper(catalog::defaultLiteral(slot), 0));
    write("capitals.CFG");
}

void translationSeeds()
{
    translationSeed("rev001.LGM", 0.01f, {"Enter PIN", "", "Recipe", "Volume", "Flow"});
    // 800 texts, mostly empty: the loop sets slots 0, 100, ..., 700, and two more follow at 720
    // and 721, ten texts in all.
    std::vector<std::string> texts(800);
    for (std::size_t i = 0; i < texts.size(); i += 100)
        texts[i] = "T" + std::to_string(i);
    texts[720] = "T720";
    texts[721] = "T721";
    translationSeed("rev006.LGM", 0.06f, texts);
    translationSeed("rev009.LGM", 0.09f, {"A", "B", "C"});
}

// A ".ml" file in the older layout, whose records name a code by its position in the folder.
void olderMlSeed()
{
    ArchiveWriter writer;
    DocumentHeader header;
    header.identifier = kOlderMlIdentifier;
    header.version = 0.07f;
    header.description = "rackPilot.net Data File (.ml) ";
    writeDocumentHeader(writer, header);
    writer.writeI32(2); // COM2
    writer.writeU32(0);
    writer.writeF32(0.0f);
    writer.writeU32(0);
    // CF 102 (second code of folder 1, a 4-byte number) and the name of recipe 3
    // (second code of folder 14, instance 2, a 25-byte text record).
    const auto writeRecordHead = [&writer](std::int32_t folder, std::int32_t position, std::int32_t instance,
                                           std::int32_t folderCount, std::uint8_t type) {
        // A record head is four 32-bit fields and two bytes, the second always zero; the record's
        // value follows directly, as the F32 and the 25-byte text below do.
        writer.writeI32(folder);
        writer.writeI32(position);
        writer.writeI32(instance);
        writer.writeI32(folderCount);
        writer.writeU8(type);
        writer.writeU8(0);
    };
    writeRecordHead(1, 1, 0, 4, 4);
    writer.writeF32(250.0f);
    writeRecordHead(14, 1, 2, 10, 0);
    writer.writeFixedText("GASOLINE", 25);
    writer.writeI32(kMlEndMarker);
    writeSeed("ml_file", "older-layout.ml", writer.bytes());
}

// The framing harness's first byte: bit 0 the framing, bits 1 to 4 the piece size less one.
void framingSeed(const std::string& name, sim::Framing framing, std::uint8_t pieceSize, const std::string& wire)
{
    // For example, Minicomputer with pieces of 3 gives 1 | (2 << 1) = 5, and Terminal with pieces
    // of 16 gives 15 << 1 = 30.
    std::string bytes(1, static_cast<char>((framing == sim::Framing::Minicomputer ? 1 : 0) | ((pieceSize - 1) << 1)));
    bytes += wire;
    writeTextSeed("sim_framing", name, bytes);
}

void framingSeeds()
{
    using sim::Framing;
    using sim::frameRequest;
    // Two framed requests with bytes outside any frame between and after them; the same wire is
    // written once to be fed byte by byte and once in pieces of 16.
    const std::string terminal = frameRequest(Framing::Terminal, 1, "PV SY 111") + "noise"
                               + frameRequest(Framing::Terminal, 99, "PC CF 102 250") + "*01EQ\n";
    framingSeed("terminal-bytewise.bin", Framing::Terminal, 1, terminal);
    framingSeed("terminal-pieces.bin", Framing::Terminal, 16, terminal);
    const std::string mini = frameRequest(Framing::Minicomputer, 0, "EQ")
                           + frameRequest(Framing::Minicomputer, 12, "XV SY 112");
    framingSeed("minicomputer.bin", Framing::Minicomputer, 3, mini);
}

void stateSeeds()
{
    const fs::path path = g_root / "program_memory" / "corpus" / "values.state";
    fs::create_directories(path.parent_path());
    // An earlier run's file is removed first, so it cannot carry values into this seed.
    fs::remove(path);
    sim::ProgramMemory memory(path.string());
    memory.setValue("SY 111", "60");
    memory.setValue("SY 112", "GPM");
    // A 9-byte value given with its length, so the backslash and the bytes 0x01 and 0x7F all stay
    // in it.
    memory.setValue("01 002", std::string("DIE\\SEL\x01\x7f", 9));
    memory.setLevel("SY 112", 2);
    memory.setLevel("CF 102", 3);
}

void answerSeeds()
{
    using sim::Framing;
    using sim::frameAnswer;
    // Three fault sets: none, noise, and badLrc together with noCr.
    const sim::AnswerFaults clean;
    sim::AnswerFaults noise;
    noise.noise = true;
    sim::AnswerFaults broken;
    broken.badLrc = true;
    broken.noCr = true;
    const struct {
        const char* harness;
        Framing framing;
    } framings[] = {{"terminal_protocol", Framing::Terminal}, {"minicomputer_protocol", Framing::Minicomputer}};
    // Both protocol harnesses get the same three seeds in their own framing: two clean answers,
    // two refusals with the first one noisy, and a broken answer followed by a clean one.
    for (const auto& f : framings) {
        writeTextSeed(f.harness, "accepted.bin",
                      frameAnswer(f.framing, 1, "SY 111 60", clean) + frameAnswer(f.framing, 1, "", clean));
        writeTextSeed(f.harness, "rejected.bin",
                      frameAnswer(f.framing, 7, "NO03", noise) + frameAnswer(f.framing, 7, "NO32770", clean));
        writeTextSeed(f.harness, "broken.bin",
                      frameAnswer(f.framing, 2, "EQ 0001", broken) + frameAnswer(f.framing, 2, "EQ 0002", clean));
    }
}

void macroSeeds()
{
    // CRLF lines with a blank one and no final line end, an LF loop back to its label, and
    // keywords with a lower-case goto and spaces before a label's colon.
    writeTextSeed("macro", "plain.MAC", "EQ\r\nPV SY 111\r\n\r\nDELAY 10\r\nPLAY OTHER\r\nEXIT");
    writeTextSeed("macro", "loop.MAC", "START:\nEQ\nGOTO START\n");
    writeTextSeed("macro", "keywords.MAC",
                  "IF X\nLET Y\nENDIF\nLEVEL 2\nSHELL echo done\nLOG run.txt\ngoto Next \nNext :\nPV SY 112\n"
                  "GOTO LAST\nLAST:");
}

} // namespace

// The first catalogue entry that has the traits, element 1.
template <typename Wanted>
std::uint32_t keyWhere(Wanted wanted)
{
    // Descriptors are tried in the catalogue's own order and the first match wins; 0 comes back
    // when none matches.
    for (const rt::catalog::CodeDescriptor& entry : rt::catalog::allDescriptors()) {
        if (wanted(entry))
            return rt::catalog::CatalogueKey(entry, 1);
    }
    return 0;
}

// A report with a text, a description, a value with the offset flag and an option item.
rt::CReport seedReport()
{
    rt::CReport report;
    report.title = "Seed ticket";
    report.width = 132;
    // Item 0 is user text and keeps key 0; the others take a type 4 entry, a type 8 entry with
    // more than one instance, and an entry with an option text.
    const std::uint32_t keys[] = {0, keyWhere([](const auto& e) { return e.type == 4; }),
                                  keyWhere([](const auto& e) { return e.instanceCount > 1 && e.type == 8; }),
                                  keyWhere([](const auto& e) { return e.optionText != rt::catalog::kNoText; })};
    const int types[] = {rt::kItemUserText, rt::kItemDataDescription, rt::kItemDataValue, rt::kItemDataOption};
    for (int i = 0; i < 4; ++i) {
        auto item = report.makeItem();
        item->line = i;
        item->column = 2 * i;
        item->type = types[i];
        item->dataRegister = keys[i];
        item->referenceRegister = i == 2 ? keyWhere([](const auto& e) { return e.type == 8; }) : 0;
        item->offsetFlag = i == 2 ? 1 : 0;
        item->printCondition = i;
        rt::ItemSample::refresh(*item, true);
        report.insertItem(std::move(item));
    }
    return report;
}

void reportSeeds()
{
    const rt::CReport report = seedReport();
    writeSeed("report_file", "four-items.RPM", rt::ReportFile::write(report));
    writeSeed("report_file", "new.RPM", rt::ReportFile::write(rt::CReport()));
    // The image writer refuses a report with an item that names no catalogue entry, so the tool
    // stops with status 1 rather than write a refused image as a seed.
    if (rt::ReportImage::itemWithoutEntry(report)) {
        std::fprintf(stderr, "the seed report names a key the catalogue lacks\n");
        std::exit(1);
    }
    rt::test::FakeProgress progress;
    writeSeed("report_image", "four-items.CFG", rt::ReportImage::write(report, progress).bytes);
    // A copy with endWithFormFeed cleared gives a second image that differs only in that field.
    rt::CReport plain = report;
    plain.endWithFormFeed = 0;
    writeSeed("report_image", "no-form-feed.CFG", rt::ReportImage::write(plain, progress).bytes);
}

void cardDatabaseSeeds()
{
    using rt::carddb::CardImage;
    using rt::carddb::DdmFile;
    // Three cards of five comma-separated fields, one with a byte above 0x7F in its second field.
    const std::vector<std::string> cards{"0010A1F40,Smith,North Haul,Diesel,0042", "0A1,Brown,,,0007",
                                         "1,M\xFCller,,,0001"};
    writeSeed("card_image", "three-cards.CFG", CardImage::build(cards));
    writeSeed("card_image", "empty.CFG", CardImage::build({}));
    writeSeed("card_image", "unsorted.CFG", CardImage::build({"C,,,,0003", "A,,,,0001", "B,,,,0002"}));
    // 19 bytes: two 9-byte records and the zero between them, with no zero after the last.
    writeTextSeed("card_image", "no-end-mark.CFG", std::string("A,,,,0001\0B,,,,0002", 19));
    writeTextSeed("ddm_file", "crlf.DDM", DdmFile::store(cards));
    // Blank CRLF lines around records, LF lines with no final line end, and one line exactly
    // kMaxLine long.
    writeTextSeed("ddm_file", "blank-lines.DDM", "\r\n\r\nB,,,,0002\r\n\r\nA,,,,0001\r\n\r\n");
    writeTextSeed("ddm_file", "lf-unterminated.DDM", "B,,,,0002\nA,,,,0001");
    writeTextSeed("ddm_file", "longest-line.DDM", "1\r\n" + std::string(DdmFile::kMaxLine, 'A') + "\r\n");
}

int main(int argc, char** argv)
{
    // Status 2 on a wrong argument count; g_root must be set before any seed function, as they all
    // build their paths from it.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ-FOLDER\n", argv[0]);
        return 2;
    }
    g_root = argv[1];
    archiveSeeds();
    imageSeeds();
    translationSeeds();
    translationImageSeeds();
    olderMlSeed();
    framingSeeds();
    stateSeeds();
    answerSeeds();
    macroSeeds();
    reportSeeds();
    cardDatabaseSeeds();
    return 0;
}
