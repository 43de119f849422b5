// The rule list of every configuration code that has one. The instances of a
// code (Comm 1 to 3, Meter Factor 1 to 4, ...) share one definition whose rules
// take the instance they check; a list of one applicability rule is written as
// such. Messages are text slots, so a translation replaces them too.
#include "catalog/RuleList.h"

#include <array>
#include <type_traits>

#include "catalog/RuleConditions.h"

namespace rt::catalog {
namespace {

using namespace rules;

// The end marker, a null rule with message 0; every list in this file ends with it, the empty list
// included.
constexpr RuleEntry kEndOfList{nullptr, 0};

// Returned by ruleList for an id without a list, so a caller always receives at least the end
// marker.
constexpr RuleEntry kEmptyList[] = {kEndOfList};

// A code that applies only when the rule says so, and has no other rule.
template <RuleFunction Rule>
constexpr std::array kAppliesWhen{RuleEntry{Rule, kApplicabilityMessage}, kEndOfList};

// Pairs a list id with its entries; the span views arrays with static storage in this file, so a
// span handed out by ruleList stays valid for the whole program.
struct ListOfCode {
    RuleListId id;
    std::span<const RuleEntry> entries;
};

// Digital inputs 1 to 3 (CF 201 to 203).
template <int N>
constexpr std::array kDigitalInputRules{
    RuleEntry{fixedIndex<highestAccess, 0>, 993},
    RuleEntry{fixedIndex<inputUnique, N>, 997},
    RuleEntry{fixedIndex<inputMatchesInjector, 0>, 998},
    RuleEntry{fixedIndex<inputInjectorHasOutput, 0>, 999},
    RuleEntry{fixedIndex<recipeSelectTwoNeedsOne, N>, 1004},
    RuleEntry{fixedIndex<recipeSelectThreeNeedsTwo, N>, 1005},
    kEndOfList,
};

// Digital outputs 1 to 6 (CF 301 to 306).
template <int N>
constexpr std::array kOutputRules{
    RuleEntry{fixedIndex<additivePumpCount, N>, 1000},
    RuleEntry{fixedIndex<additiveInjectorCount, N>, 1001},
    RuleEntry{fixedIndex<outputUnique, N>, 1003},
    RuleEntry{fixedIndex<outputMeteredPulse, 0>, 1007},
    RuleEntry{fixedIndex<outputSolenoidPair, N>, 1008},
    RuleEntry{fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};

// Flow rates 1 to 4 (SY 342, 344, 346, 348).
template <int N, int Code>
constexpr std::array kFlowRateRules{
    RuleEntry{fixedIndex<flowRatesDescending, N>, 1047},
    RuleEntry{fixedIndex<flowRateHasFactor, N>, 1048},
    RuleEntry{fixedIndex<levelAtTopTwo, Code>, 1059},
    kEndOfList,
};

// Meter factors 2 to 4 (SY 343, 345, 347); the first has a rule of its own.
template <int N, int Code>
constexpr std::array kMeterFactorRules{
    RuleEntry{fixedIndex<factorDeviation, N>, 1045},
    RuleEntry{fixedIndex<factorNearMaster, N>, 1046},
    RuleEntry{fixedIndex<levelAtTopTwo, Code>, 1059},
    kEndOfList,
};

// Vapor pressures 1 to 3 (SY 522, 524, 526).
template <int N>
constexpr std::array kVaporPressureRules{
    RuleEntry{fixedIndex<pressureUnitsSet, 0>, 996},
    RuleEntry{fixedIndex<vaporPressuresAscending, N>, 1052},
    kEndOfList,
};

// Vapor temperatures 1 to 3 (SY 523, 525, 527).
template <int N>
constexpr std::array kVaporTemperatureRules{
    RuleEntry{fixedIndex<pressureUnitsSet, 0>, 996},
    RuleEntry{fixedIndex<vaporTemperatureHasPressure, N>, 1053},
    kEndOfList,
};

// The function of Comm 1 to 3 (SY 701, 707, 713).
template <int N>
constexpr std::array kCommFunctionRules{
    RuleEntry{fixedIndex<injectorPorts, N>, 1026},
    RuleEntry{fixedIndex<printerPorts, N>, 1027},
    RuleEntry{fixedIndex<functionMatchesControl, N>, 1035},
    RuleEntry{fixedIndex<cardReaderPort, N>, 1034},
    RuleEntry{fixedIndex<massMeterPortUnique, N>, 1061},
    RuleEntry{fixedIndex<massMeterSequence, 0>, 1062},
    RuleEntry{fixedIndex<sharedPrinterUnique, N>, 1030},
    RuleEntry{fixedIndex<printServerUnique, N>, 1031},
    RuleEntry{fixedIndex<printServerPrinter, N>, 1029},
    RuleEntry{fixedIndex<printServerOrSharedPrinter, N>, 1033},
    kEndOfList,
};

// The control of Comm 1 to 3 (SY 704, 710, 716).
template <int N>
constexpr std::array kCommControlRules{
    RuleEntry{fixedIndex<portUsed, N>, 996},
    RuleEntry{fixedIndex<controlNeedsHost, N>, 1037},
    RuleEntry{fixedIndex<controlNeedsPrinter, N>, 1038},
    RuleEntry{fixedIndex<sharedPrinterProtocol, N>, 1032},
    kEndOfList,
};

// The length of prompts 1 to 5 (SY 766 to 778, every third).
template <int N>
constexpr std::array kPromptLengthRules{
    RuleEntry{fixedIndex<promptUsed, N>, 996},
    RuleEntry{fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};

// The type of injectors 2 to 4 (SY 802 to 804); the first has a rule of its own.
template <int N, int Code>
constexpr std::array kInjectorTypeRules{
    RuleEntry{fixedIndex<injectorTypeOutputs, N>, 998},
    RuleEntry{fixedIndex<injectorAddress, N>, 1042},
    RuleEntry{fixedIndex<notMeteredType, 0>, 1040},
    RuleEntry{fixedIndex<smartInjectorPort, 0>, 1041},
    RuleEntry{fixedIndex<storageErasedOnChange, Code>, 1023},
    kEndOfList,
};

// The address of smart injectors 1 to 4 (SY 841 to 844).
template <int N>
constexpr std::array kSmartInjectorRules{
    RuleEntry{fixedIndex<smartInjector, N>, 996},
    RuleEntry{fixedIndex<injectorAddressUnique, N>, 1043},
    kEndOfList,
};

// The additive volume of a recipe's injectors 1 to 4 (recipe codes 011, 013, 015, 017).
template <int N>
constexpr std::array kRecipeInjectorRules{
    RuleEntry{recipeInjectorIndex<recipeInjector, N>, 996},
    RuleEntry{recipeInjectorIndex<injectorVolumeWithRate, N>, 1058},
    kEndOfList,
};

// CF 103 checks the same applicability as CF 102 and CF 104, which carry it alone, and adds
// unitsAvailable under message 1002, the message SY 811 also uses for it.
constexpr RuleEntry kCf103Rules[] = {
    {fixedIndex<pulseOutputUsed, 0>, 996},
    {fixedIndex<unitsAvailable, 0>, 1002},
    kEndOfList,
};

// The two analog inputs share analogUnique; index 0 here and 1 in the CF 411 list pick which input
// is compared against the others.
constexpr RuleEntry kCf401Rules[] = {
    {fixedIndex<analogUnique, 0>, 1011},
    kEndOfList,
};

constexpr RuleEntry kCf411Rules[] = {
    {fixedIndex<analogUnique, 1>, 1011},
    kEndOfList,
};

// CF 413 applies only when analogTwoUsed holds, like CF 412, and then also needs
// analogLowBelowHigh.
constexpr RuleEntry kCf413Rules[] = {
    {fixedIndex<analogTwoUsed, 0>, 996},
    {fixedIndex<analogLowBelowHigh, 0>, 1012},
    kEndOfList,
};

// storageErasedOnChange takes a code number, not an instance, as its index; each list using it
// passes its own code (141, 739, 801, and 802 to 804 through kInjectorTypeRules).
constexpr RuleEntry kSy141Rules[] = {
    {fixedIndex<storageErasedOnChange, 141>, 1023},
    kEndOfList,
};

// Four termination checks, each under its own message from 1016 to 1019; none is one of the
// applicability conditions.
constexpr RuleEntry kSy144Rules[] = {
    {fixedIndex<terminationByComm, 0>, 1016},
    {fixedIndex<terminationByResetInput, 0>, 1017},
    {fixedIndex<terminationByTraySwitch, 0>, 1018},
    {fixedIndex<traySwitchOnlyForTray, 0>, 1019},
    kEndOfList,
};

constexpr RuleEntry kSy145Rules[] = {
    {fixedIndex<autoStartRecipeSelect, 0>, 1006},
    kEndOfList,
};

// SY 161 to 163 and SY 165 carry identical one-entry lists with highestAccess under message 993,
// the rule the digital inputs also open with.
constexpr RuleEntry kSy161Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    kEndOfList,
};

constexpr RuleEntry kSy162Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    kEndOfList,
};

constexpr RuleEntry kSy163Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    kEndOfList,
};

// Unlike its neighbours, SY 164 first depends on securityInputAssigned, and after the access check
// adds two checks of the level value itself.
constexpr RuleEntry kSy164Rules[] = {
    {fixedIndex<securityInputAssigned, 0>, 996},
    {fixedIndex<highestAccess, 0>, 993},
    {fixedIndex<securityLevelValid, 0>, 1013},
    {fixedIndex<securityLevelOwnInput, 0>, 1014},
    kEndOfList,
};

constexpr RuleEntry kSy165Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    kEndOfList,
};

constexpr RuleEntry kSy201Rules[] = {
    {fixedIndex<valveSolenoids, 0>, 1056},
    kEndOfList,
};

constexpr RuleEntry kSy202Rules[] = {
    {fixedIndex<lowFlowStartRate, 0>, 1015},
    kEndOfList,
};

// levelAtTopTwo is given the number of the code whose list holds it, here 301; the flow-rate and
// meter-factor templates pass it as their Code argument.
constexpr RuleEntry kSy301Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    {fixedIndex<levelAtTopTwo, 301>, 1059},
    kEndOfList,
};

constexpr RuleEntry kSy308Rules[] = {
    {fixedIndex<sampleCountResolution, 0>, 1067},
    kEndOfList,
};

constexpr RuleEntry kSy321Rules[] = {
    {fixedIndex<unitsHaveTemperature, 0>, 1002},
    {fixedIndex<unitsHaveDensity, 0>, 1060},
    kEndOfList,
};

constexpr RuleEntry kSy322Rules[] = {
    {fixedIndex<unitsHaveTemperature, 0>, 1002},
    {fixedIndex<unitsHaveDensity, 0>, 1060},
    kEndOfList,
};

constexpr RuleEntry kSy331Rules[] = {
    {fixedIndex<autoProveSecurity, 0>, 1020},
    kEndOfList,
};

// Meter factor 1 has its own list because it adds notZero; it uses factor index 0 of
// factorDeviation and factorNearMaster, and kMeterFactorRules supplies 1 to 3, so SY 345 becomes
// kMeterFactorRules<2, 345>.
constexpr RuleEntry kSy341Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    {fixedIndex<factorDeviation, 0>, 1045},
    {fixedIndex<factorNearMaster, 0>, 1046},
    {fixedIndex<levelAtTopTwo, 341>, 1059},
    kEndOfList,
};

// masterFactor reports under message 1046, the same message as factorNearMaster in the
// meter-factor lists.
constexpr RuleEntry kSy349Rules[] = {
    {fixedIndex<masterFactor, 0>, 1046},
    {fixedIndex<levelAtTopTwo, 349>, 1059},
    kEndOfList,
};

// deviationHoldsFactors shares message 1045 with factorDeviation, so both sides of the deviation
// check report alike.
constexpr RuleEntry kSy350Rules[] = {
    {fixedIndex<deviationHoldsFactors, 0>, 1045},
    {fixedIndex<levelAtTopTwo, 350>, 1059},
    kEndOfList,
};

// SY 351 depends on temperatureVariationPossible, while SY 352 and SY 353 need
// temperatureVariationEnabled; all three keep the levelAtTopTwo check.
constexpr RuleEntry kSy351Rules[] = {
    {fixedIndex<temperatureVariationPossible, 0>, 996},
    {fixedIndex<levelAtTopTwo, 351>, 1059},
    kEndOfList,
};

constexpr RuleEntry kSy352Rules[] = {
    {fixedIndex<temperatureVariationEnabled, 0>, 996},
    {fixedIndex<levelAtTopTwo, 352>, 1059},
    kEndOfList,
};

constexpr RuleEntry kSy353Rules[] = {
    {fixedIndex<temperatureVariationEnabled, 0>, 996},
    {fixedIndex<levelAtTopTwo, 353>, 1059},
    kEndOfList,
};

// SY 361 checks the mass meter's port and analog density under messages 1064 and 1065; SY 362
// needs sequenceNeedsMassMeter.
constexpr RuleEntry kSy361Rules[] = {
    {fixedIndex<massMeterPort, 0>, 1064},
    {fixedIndex<massMeterAnalogDensity, 0>, 1065},
    kEndOfList,
};

constexpr RuleEntry kSy362Rules[] = {
    {fixedIndex<sequenceNeedsMassMeter, 0>, 1063},
    kEndOfList,
};

// The API table code applies only when temperatureUnitsSet holds, then runs four checks against
// density units, temperature units, density input and reference temperature.
constexpr RuleEntry kSy412Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    {fixedIndex<apiTableDensityUnits, 0>, 1050},
    {fixedIndex<apiTableTemperatureUnits, 0>, 1021},
    {fixedIndex<apiTableDensityInput, 0>, 1049},
    {fixedIndex<apiTableReferenceTemperature, 0>, 1022},
    kEndOfList,
};

// referenceDensityRange reports under message 985, which promptLength and the SY 737 time check
// also use.
constexpr RuleEntry kSy413Rules[] = {
    {fixedIndex<densityUnitsSet, 0>, 996},
    {fixedIndex<referenceDensityRange, 0>, 985},
    kEndOfList,
};

// SY 515 and SY 516 hold identical lists: the pressure-units applicability and then pressureInput.
constexpr RuleEntry kSy515Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<pressureInput, 0>, 1055},
    kEndOfList,
};

constexpr RuleEntry kSy516Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<pressureInput, 0>, 1055},
    kEndOfList,
};

constexpr RuleEntry kSy521Rules[] = {
    {fixedIndex<vaporMethodDensity, 0>, 1051},
    kEndOfList,
};

// Data parity is checked only for Comm 1: portUsed is fixed to port 0 and commOneDataParity takes
// no port; the Comm 2 and 3 counterparts SY 709 and SY 715 carry applicability alone.
constexpr RuleEntry kSy703Rules[] = {
    {fixedIndex<portUsed, 0>, 996},
    {fixedIndex<commOneDataParity, 0>, 1066},
    kEndOfList,
};

constexpr RuleEntry kSy721Rules[] = {
    {fixedIndex<ipAddressLastOctet, 0>, 1024},
    kEndOfList,
};

// summaryPrintTimeFormat is listed directly, without fixedIndex, because it already has the rule
// signature and receives the candidate itself, which lets it read the entered text rather than a
// number.
constexpr RuleEntry kSy737Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    {summaryPrintTimeFormat, 985},
    kEndOfList,
};

constexpr RuleEntry kSy739Rules[] = {
    {fixedIndex<promptsUsed, 0>, 996},
    {fixedIndex<storageErasedOnChange, 739>, 1023},
    kEndOfList,
};

// promptValidation reports under message 900, apart from the nearby messages from 985 to 1067.
constexpr RuleEntry kSy763Rules[] = {
    {fixedIndex<promptsUsed, 0>, 996},
    {fixedIndex<promptValidation, 0>, 900},
    kEndOfList,
};

// Injector 1's type list matches kInjectorTypeRules except that meteredInjectorPulse (message
// 1007) takes the place of notMeteredType (message 1040).
constexpr RuleEntry kSy801Rules[] = {
    {fixedIndex<injectorTypeOutputs, 0>, 998},
    {fixedIndex<injectorAddress, 0>, 1042},
    {fixedIndex<meteredInjectorPulse, 0>, 1007},
    {fixedIndex<smartInjectorPort, 0>, 1041},
    {fixedIndex<storageErasedOnChange, 801>, 1023},
    kEndOfList,
};

// Injector units apply when anyInjector holds and share unitsAvailable, with message 1002, with CF
// 103.
constexpr RuleEntry kSy811Rules[] = {
    {fixedIndex<anyInjector, 0>, 996},
    {fixedIndex<unitsAvailable, 0>, 1002},
    kEndOfList,
};

constexpr RuleEntry kSy814Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    kEndOfList,
};

// SY 831 and SY 832 hold the same two rules: the meteredInjector applicability and notZero.
constexpr RuleEntry kSy831Rules[] = {
    {fixedIndex<meteredInjector, 0>, 996},
    {fixedIndex<notZero, 0>, 1044},
    kEndOfList,
};

constexpr RuleEntry kSy832Rules[] = {
    {fixedIndex<meteredInjector, 0>, 996},
    {fixedIndex<notZero, 0>, 1044},
    kEndOfList,
};

// byInstance passes the recipe being checked (0 to 11) as the index, so one list serves every
// recipe's code 001.
constexpr RuleEntry kRc001Rules[] = {
    {byInstance<oneRecipeUsed>, 1054},
    kEndOfList,
};

// One entry for each list id; ruleList scans it in order. The template arguments fix the instance:
// SY 342, 344, 346 and 348 are flow rates 0 to 3, and the odd codes between them meter factors 1
// to 3. Comm N (0 to 2) owns SY 701 + 6N through 706 + 6N, with control in 704 + 6N. For recipe
// codes, Rc013 uses injector 1, so recipe 5 is checked at index 5 * 4 + 1 = 21.
constexpr ListOfCode kLists[] = {
    {RuleListId::kCf102, kAppliesWhen<fixedIndex<pulseOutputUsed, 0>>},
    {RuleListId::kCf103, kCf103Rules},
    {RuleListId::kCf104, kAppliesWhen<fixedIndex<pulseOutputUsed, 0>>},
    {RuleListId::kCf201, kDigitalInputRules<0>},
    {RuleListId::kCf202, kDigitalInputRules<1>},
    {RuleListId::kCf203, kDigitalInputRules<2>},
    {RuleListId::kCf301, kOutputRules<0>},
    {RuleListId::kCf302, kOutputRules<1>},
    {RuleListId::kCf303, kOutputRules<2>},
    {RuleListId::kCf304, kOutputRules<3>},
    {RuleListId::kCf305, kOutputRules<4>},
    {RuleListId::kCf306, kOutputRules<5>},
    {RuleListId::kCf401, kCf401Rules},
    {RuleListId::kCf402, kAppliesWhen<fixedIndex<rtdIsTemperature, 0>>},
    {RuleListId::kCf411, kCf411Rules},
    {RuleListId::kCf412, kAppliesWhen<fixedIndex<analogTwoUsed, 0>>},
    {RuleListId::kCf413, kCf413Rules},
    {RuleListId::kSy141, kSy141Rules},
    {RuleListId::kSy144, kSy144Rules},
    {RuleListId::kSy145, kSy145Rules},
    {RuleListId::kSy151, kAppliesWhen<fixedIndex<permissiveAssigned, 0>>},
    {RuleListId::kSy152, kAppliesWhen<fixedIndex<permissiveSensed, 0>>},
    {RuleListId::kSy153, kAppliesWhen<fixedIndex<permissiveSensed, 0>>},
    {RuleListId::kSy154, kAppliesWhen<fixedIndex<permissiveAssigned, 1>>},
    {RuleListId::kSy155, kAppliesWhen<fixedIndex<permissiveSensed, 1>>},
    {RuleListId::kSy156, kAppliesWhen<fixedIndex<permissiveSensed, 1>>},
    {RuleListId::kSy161, kSy161Rules},
    {RuleListId::kSy162, kSy162Rules},
    {RuleListId::kSy163, kSy163Rules},
    {RuleListId::kSy164, kSy164Rules},
    {RuleListId::kSy165, kSy165Rules},
    {RuleListId::kSy201, kSy201Rules},
    {RuleListId::kSy202, kSy202Rules},
    {RuleListId::kSy233, kAppliesWhen<fixedIndex<pumpAssigned, 0>>},
    {RuleListId::kSy301, kSy301Rules},
    {RuleListId::kSy304, kAppliesWhen<fixedIndex<dualPulse, 0>>},
    {RuleListId::kSy305, kAppliesWhen<fixedIndex<dualPulse, 0>>},
    {RuleListId::kSy306, kAppliesWhen<fixedIndex<dualPulse, 0>>},
    {RuleListId::kSy307, kAppliesWhen<fixedIndex<dualPulse, 0>>},
    {RuleListId::kSy308, kSy308Rules},
    {RuleListId::kSy321, kSy321Rules},
    {RuleListId::kSy322, kSy322Rules},
    {RuleListId::kSy331, kSy331Rules},
    {RuleListId::kSy341, kSy341Rules},
    {RuleListId::kSy342, kFlowRateRules<0, 342>},
    {RuleListId::kSy343, kMeterFactorRules<1, 343>},
    {RuleListId::kSy344, kFlowRateRules<1, 344>},
    {RuleListId::kSy345, kMeterFactorRules<2, 345>},
    {RuleListId::kSy346, kFlowRateRules<2, 346>},
    {RuleListId::kSy347, kMeterFactorRules<3, 347>},
    {RuleListId::kSy348, kFlowRateRules<3, 348>},
    {RuleListId::kSy349, kSy349Rules},
    {RuleListId::kSy350, kSy350Rules},
    {RuleListId::kSy351, kSy351Rules},
    {RuleListId::kSy352, kSy352Rules},
    {RuleListId::kSy353, kSy353Rules},
    {RuleListId::kSy361, kSy361Rules},
    {RuleListId::kSy362, kSy362Rules},
    {RuleListId::kSy363, kAppliesWhen<fixedIndex<corvexMeter, 0>>},
    {RuleListId::kSy364, kAppliesWhen<fixedIndex<corvexMeter, 0>>},
    {RuleListId::kSy365, kAppliesWhen<fixedIndex<corvexMeter, 0>>},
    {RuleListId::kSy366, kAppliesWhen<fixedIndex<corvexMeter, 0>>},
    {RuleListId::kSy367, kAppliesWhen<fixedIndex<massMeter, 0>>},
    {RuleListId::kSy368, kAppliesWhen<fixedIndex<massMeter, 0>>},
    {RuleListId::kSy369, kAppliesWhen<fixedIndex<massMeter, 0>>},
    {RuleListId::kSy370, kAppliesWhen<fixedIndex<massMeter, 0>>},
    {RuleListId::kSy402, kAppliesWhen<fixedIndex<temperatureUnitsSet, 0>>},
    {RuleListId::kSy403, kAppliesWhen<fixedIndex<temperatureUnitsSet, 0>>},
    {RuleListId::kSy404, kAppliesWhen<fixedIndex<temperatureUnitsSet, 0>>},
    {RuleListId::kSy405, kAppliesWhen<fixedIndex<temperatureUnitsSet, 0>>},
    {RuleListId::kSy412, kSy412Rules},
    {RuleListId::kSy413, kSy413Rules},
    {RuleListId::kSy414, kAppliesWhen<fixedIndex<densityInputPresent, 0>>},
    {RuleListId::kSy415, kAppliesWhen<fixedIndex<densityInputPresent, 0>>},
    {RuleListId::kSy502, kAppliesWhen<fixedIndex<pressureUnitsSet, 0>>},
    {RuleListId::kSy503, kAppliesWhen<fixedIndex<pressureUnitsSet, 0>>},
    {RuleListId::kSy504, kAppliesWhen<fixedIndex<pressureUnitsSet, 0>>},
    {RuleListId::kSy505, kAppliesWhen<fixedIndex<pressureUnitsSet, 0>>},
    {RuleListId::kSy514, kAppliesWhen<fixedIndex<pressureUnitsSet, 0>>},
    {RuleListId::kSy515, kSy515Rules},
    {RuleListId::kSy516, kSy516Rules},
    {RuleListId::kSy521, kSy521Rules},
    {RuleListId::kSy522, kVaporPressureRules<0>},
    {RuleListId::kSy523, kVaporTemperatureRules<0>},
    {RuleListId::kSy524, kVaporPressureRules<1>},
    {RuleListId::kSy525, kVaporTemperatureRules<1>},
    {RuleListId::kSy526, kVaporPressureRules<2>},
    {RuleListId::kSy527, kVaporTemperatureRules<2>},
    {RuleListId::kSy701, kCommFunctionRules<0>},
    {RuleListId::kSy702, kAppliesWhen<fixedIndex<portUsed, 0>>},
    {RuleListId::kSy703, kSy703Rules},
    {RuleListId::kSy704, kCommControlRules<0>},
    {RuleListId::kSy705, kAppliesWhen<fixedIndex<hostPort, 0>>},
    {RuleListId::kSy706, kAppliesWhen<fixedIndex<portUsed, 0>>},
    {RuleListId::kSy707, kCommFunctionRules<1>},
    {RuleListId::kSy708, kAppliesWhen<fixedIndex<portUsed, 1>>},
    {RuleListId::kSy709, kAppliesWhen<fixedIndex<portUsed, 1>>},
    {RuleListId::kSy710, kCommControlRules<1>},
    {RuleListId::kSy711, kAppliesWhen<fixedIndex<hostPort, 1>>},
    {RuleListId::kSy712, kAppliesWhen<fixedIndex<portUsed, 1>>},
    {RuleListId::kSy713, kCommFunctionRules<2>},
    {RuleListId::kSy714, kAppliesWhen<fixedIndex<portUsed, 2>>},
    {RuleListId::kSy715, kAppliesWhen<fixedIndex<portUsed, 2>>},
    {RuleListId::kSy716, kCommControlRules<2>},
    {RuleListId::kSy717, kAppliesWhen<fixedIndex<hostPort, 2>>},
    {RuleListId::kSy718, kAppliesWhen<fixedIndex<portUsed, 2>>},
    {RuleListId::kSy721, kSy721Rules},
    {RuleListId::kSy731, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy732, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy733, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy734, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy735, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy736, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy737, kSy737Rules},
    {RuleListId::kSy738, kAppliesWhen<fixedIndex<printerPresent, 0>>},
    {RuleListId::kSy739, kSy739Rules},
    {RuleListId::kSy751, kAppliesWhen<fixedIndex<cardReaderPresent, 0>>},
    {RuleListId::kSy752, kAppliesWhen<fixedIndex<cardReaderPresent, 0>>},
    {RuleListId::kSy763, kSy763Rules},
    {RuleListId::kSy764, kAppliesWhen<fixedIndex<promptUsed, 0>>},
    {RuleListId::kSy765, kAppliesWhen<fixedIndex<promptUsed, 0>>},
    {RuleListId::kSy766, kPromptLengthRules<0>},
    {RuleListId::kSy767, kAppliesWhen<fixedIndex<promptUsed, 1>>},
    {RuleListId::kSy768, kAppliesWhen<fixedIndex<promptUsed, 1>>},
    {RuleListId::kSy769, kPromptLengthRules<1>},
    {RuleListId::kSy770, kAppliesWhen<fixedIndex<promptUsed, 2>>},
    {RuleListId::kSy771, kAppliesWhen<fixedIndex<promptUsed, 2>>},
    {RuleListId::kSy772, kPromptLengthRules<2>},
    {RuleListId::kSy773, kAppliesWhen<fixedIndex<promptUsed, 3>>},
    {RuleListId::kSy774, kAppliesWhen<fixedIndex<promptUsed, 3>>},
    {RuleListId::kSy775, kPromptLengthRules<3>},
    {RuleListId::kSy776, kAppliesWhen<fixedIndex<promptUsed, 4>>},
    {RuleListId::kSy777, kAppliesWhen<fixedIndex<promptUsed, 4>>},
    {RuleListId::kSy778, kPromptLengthRules<4>},
    {RuleListId::kSy801, kSy801Rules},
    {RuleListId::kSy802, kInjectorTypeRules<1, 802>},
    {RuleListId::kSy803, kInjectorTypeRules<2, 803>},
    {RuleListId::kSy804, kInjectorTypeRules<3, 804>},
    {RuleListId::kSy811, kSy811Rules},
    {RuleListId::kSy814, kSy814Rules},
    {RuleListId::kSy824, kAppliesWhen<fixedIndex<feedbackPiston, 0>>},
    {RuleListId::kSy825, kAppliesWhen<fixedIndex<pistonInjector, 0>>},
    {RuleListId::kSy831, kSy831Rules},
    {RuleListId::kSy832, kSy832Rules},
    {RuleListId::kSy833, kAppliesWhen<fixedIndex<meteredInjector, 0>>},
    {RuleListId::kSy834, kAppliesWhen<fixedIndex<meteredInjector, 0>>},
    {RuleListId::kSy835, kAppliesWhen<fixedIndex<meteredInjector, 0>>},
    {RuleListId::kSy841, kSmartInjectorRules<0>},
    {RuleListId::kSy842, kSmartInjectorRules<1>},
    {RuleListId::kSy843, kSmartInjectorRules<2>},
    {RuleListId::kSy844, kSmartInjectorRules<3>},
    {RuleListId::kRc001, kRc001Rules},
    {RuleListId::kRc002, kAppliesWhen<byInstance<recipeUsed>>},
    {RuleListId::kRc011, kRecipeInjectorRules<0>},
    {RuleListId::kRc012, kAppliesWhen<recipeInjectorIndex<recipeInjector, 0>>},
    {RuleListId::kRc013, kRecipeInjectorRules<1>},
    {RuleListId::kRc014, kAppliesWhen<recipeInjectorIndex<recipeInjector, 1>>},
    {RuleListId::kRc015, kRecipeInjectorRules<2>},
    {RuleListId::kRc016, kAppliesWhen<recipeInjectorIndex<recipeInjector, 2>>},
    {RuleListId::kRc017, kRecipeInjectorRules<3>},
    {RuleListId::kRc018, kAppliesWhen<recipeInjectorIndex<recipeInjector, 3>>},
};

// Only the count is compared: kLists must hold kCount minus one entries, so an id added without a
// list (or a list without an id) fails to compile, but a repeated id with another one missing does
// not.
static_assert(std::size(kLists) == static_cast<std::size_t>(RuleListId::kCount) - 1,
              "every rule list id names one list");

} // namespace

// Every non-text alternative of the value is converted to double; text gives 0, so a number rule
// handed a text value sees 0.
double ruleNumber(const RuleValue& value)
{
    return std::visit(
        [](const auto& held) -> double {
            // if constexpr drops the static_cast branch for std::string, which could not be
            // converted to double and would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return 0.0;
            else
                return static_cast<double>(held);
        },
        value);
}

// Gives a reference to the held text, or, for any other alternative, to a function-static empty
// string that stays valid after return.
const std::string& ruleText(const RuleValue& value)
{
    static const std::string kNoText;
    // get_if returns null rather than throwing when another alternative is held.
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : kNoText;
}

std::span<const RuleEntry> ruleList(RuleListId id)
{
    // A linear scan; the first list with a matching id is returned.
    for (const ListOfCode& list : kLists) {
        if (list.id == id)
            return list.entries;
    }
    // An id absent from kLists gets only the end marker.
    return kEmptyList;
}

} // namespace rt::catalog
