#pragma once
// The constant description of one program code or run-data item, and the
// places its values take in the controller's two memory images.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt::catalog {

// Sizes of the two memory images that every value place points into.
constexpr std::size_t kConfigurationImageSize = 2576;
constexpr std::size_t kRunDataImageSize = 23404;

// Bytes a text value occupies in a saved configuration record, counted from its
// place whatever the code's width.
constexpr std::size_t kTextRecordBytes = 25;

// Marks a text slot reference that names no text.
constexpr std::int16_t kNoText = -1;

// Bytes of the storage form of each value type 0 to 9 (text: see valueBytes).
constexpr std::uint8_t kTypeBytes[10] = {0, 1, 2, 4, 4, 8, 1, 2, 4, 1};

// Bytes a value takes in its image: a text its width and the terminating zero;
// 0 for a type outside 0 to 9.
constexpr std::size_t valueBytes(std::uint8_t type, std::uint8_t width)
{
    if (type == 0)
        return width + 1u;
    return type < 10 ? kTypeBytes[type] : 0;
}

enum class ImageKind : std::uint8_t { None, Configuration, RunData };

// A byte offset into one of the two images, or nowhere.
struct Location {
    ImageKind image = ImageKind::None;
    std::uint16_t offset = 0;

    constexpr bool exists() const { return image != ImageKind::None; }
};

// Names the validation rule list of a configuration code: the directory ("Cf",
// "Sy", or "Rc" for the recipe directory) and the code number. Codes whose list
// is empty, and all run data, have kNone.
enum class RuleListId : std::uint16_t {
    kNone,
    kCf102, kCf103, kCf104, kCf201, kCf202, kCf203, kCf301, kCf302,
    kCf303, kCf304, kCf305, kCf306, kCf401, kCf402, kCf411, kCf412,
    kCf413, kSy141, kSy144, kSy145, kSy151, kSy152, kSy153, kSy154,
    kSy155, kSy156, kSy161, kSy162, kSy163, kSy164, kSy165, kSy201,
    kSy202, kSy233, kSy301, kSy304, kSy305, kSy306, kSy307, kSy308,
    kSy321, kSy322, kSy331, kSy341, kSy342, kSy343, kSy344, kSy345,
    kSy346, kSy347, kSy348, kSy349, kSy350, kSy351, kSy352, kSy353,
    kSy361, kSy362, kSy363, kSy364, kSy365, kSy366, kSy367, kSy368,
    kSy369, kSy370, kSy402, kSy403, kSy404, kSy405, kSy412, kSy413,
    kSy414, kSy415, kSy502, kSy503, kSy504, kSy505, kSy514, kSy515,
    kSy516, kSy521, kSy522, kSy523, kSy524, kSy525, kSy526, kSy527,
    kSy701, kSy702, kSy703, kSy704, kSy705, kSy706, kSy707, kSy708,
    kSy709, kSy710, kSy711, kSy712, kSy713, kSy714, kSy715, kSy716,
    kSy717, kSy718, kSy721, kSy731, kSy732, kSy733, kSy734, kSy735,
    kSy736, kSy737, kSy738, kSy739, kSy751, kSy752, kSy763, kSy764,
    kSy765, kSy766, kSy767, kSy768, kSy769, kSy770, kSy771, kSy772,
    kSy773, kSy774, kSy775, kSy776, kSy777, kSy778, kSy801, kSy802,
    kSy803, kSy804, kSy811, kSy814, kSy824, kSy825, kSy831, kSy832,
    kSy833, kSy834, kSy835, kSy841, kSy842, kSy843, kSy844, kRc001,
    kRc002, kRc011, kRc012, kRc013, kRc014, kRc015, kRc016, kRc017,
    kRc018,
    kCount
};

struct CodeDescriptor {
    Location value;              // where instance 0 of the value lies
    RuleListId rule;             // validation rule list
    std::int32_t groupKey;       // selects the folder (see Folders.h)
    std::int16_t nameText;       // text slot of the controller-display name, or kNoText
    std::int16_t helpText;       // text slot of the help sentence, or kNoText
    std::int16_t optionText;     // text slot of option 0 of a list code, or kNoText
    Location securityLevel;      // security-level byte; for alarm flags the alarm's configuration value
    float low;
    float high;
    std::uint8_t type;           // value type 0 to 9
    std::uint8_t group;          // group 0 to 35, also the edit kind
    std::uint8_t indexInGroup;   // position within its group in its type table
    std::string_view format;     // printf-style template, e.g. "%*.*f"
    std::uint8_t width;
    std::uint8_t precision;
    std::uint16_t instanceStride; // bytes between successive instances
    std::uint16_t instanceCount;
    std::string_view description; // code number, name, and "{O}" when read-only
};

} // namespace rt::catalog
