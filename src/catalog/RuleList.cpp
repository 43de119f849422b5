// The rule list of every configuration code that has one. Instances of a code
// (Comm 1 to 3, Meter Factor 1 to 4, ...) have lists of their own whose rules
// differ only in the instance they check. Messages are text slots, so a
// translation replaces them too.
#include "catalog/RuleList.h"

#include <type_traits>

#include "catalog/RuleConditions.h"

namespace rt::catalog {
namespace {

using namespace rules;

constexpr RuleEntry kEndOfList{nullptr, 0};
constexpr RuleEntry kEmptyList[] = {kEndOfList};

struct ListOfCode {
    RuleListId id;
    std::span<const RuleEntry> entries;
};

constexpr RuleEntry kCf102Rules[] = {
    {fixedIndex<pulseOutputUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kCf103Rules[] = {
    {fixedIndex<pulseOutputUsed, 0>, 996},
    {fixedIndex<unitsAvailable, 0>, 1002},
    kEndOfList,
};
constexpr RuleEntry kCf104Rules[] = {
    {fixedIndex<pulseOutputUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kCf201Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    {fixedIndex<inputUnique, 0>, 997},
    {fixedIndex<inputMatchesInjector, 0>, 998},
    {fixedIndex<inputInjectorHasOutput, 0>, 999},
    {fixedIndex<recipeSelectTwoNeedsOne, 0>, 1004},
    {fixedIndex<recipeSelectThreeNeedsTwo, 0>, 1005},
    kEndOfList,
};
constexpr RuleEntry kCf202Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    {fixedIndex<inputUnique, 1>, 997},
    {fixedIndex<inputMatchesInjector, 0>, 998},
    {fixedIndex<inputInjectorHasOutput, 0>, 999},
    {fixedIndex<recipeSelectTwoNeedsOne, 1>, 1004},
    {fixedIndex<recipeSelectThreeNeedsTwo, 1>, 1005},
    kEndOfList,
};
constexpr RuleEntry kCf203Rules[] = {
    {fixedIndex<highestAccess, 0>, 993},
    {fixedIndex<inputUnique, 2>, 997},
    {fixedIndex<inputMatchesInjector, 0>, 998},
    {fixedIndex<inputInjectorHasOutput, 0>, 999},
    {fixedIndex<recipeSelectTwoNeedsOne, 2>, 1004},
    {fixedIndex<recipeSelectThreeNeedsTwo, 2>, 1005},
    kEndOfList,
};
constexpr RuleEntry kCf301Rules[] = {
    {fixedIndex<additivePumpCount, 0>, 1000},
    {fixedIndex<additiveInjectorCount, 0>, 1001},
    {fixedIndex<outputUnique, 0>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 0>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf302Rules[] = {
    {fixedIndex<additivePumpCount, 1>, 1000},
    {fixedIndex<additiveInjectorCount, 1>, 1001},
    {fixedIndex<outputUnique, 1>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 1>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf303Rules[] = {
    {fixedIndex<additivePumpCount, 2>, 1000},
    {fixedIndex<additiveInjectorCount, 2>, 1001},
    {fixedIndex<outputUnique, 2>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 2>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf304Rules[] = {
    {fixedIndex<additivePumpCount, 3>, 1000},
    {fixedIndex<additiveInjectorCount, 3>, 1001},
    {fixedIndex<outputUnique, 3>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 3>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf305Rules[] = {
    {fixedIndex<additivePumpCount, 4>, 1000},
    {fixedIndex<additiveInjectorCount, 4>, 1001},
    {fixedIndex<outputUnique, 4>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 4>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf306Rules[] = {
    {fixedIndex<additivePumpCount, 5>, 1000},
    {fixedIndex<additiveInjectorCount, 5>, 1001},
    {fixedIndex<outputUnique, 5>, 1003},
    {fixedIndex<outputMeteredPulse, 0>, 1007},
    {fixedIndex<outputSolenoidPair, 5>, 1008},
    {fixedIndex<outputMatchesInjector, 0>, 998},
    kEndOfList,
};
constexpr RuleEntry kCf401Rules[] = {
    {fixedIndex<analogUnique, 0>, 1011},
    kEndOfList,
};
constexpr RuleEntry kCf402Rules[] = {
    {fixedIndex<rtdIsTemperature, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kCf411Rules[] = {
    {fixedIndex<analogUnique, 1>, 1011},
    kEndOfList,
};
constexpr RuleEntry kCf412Rules[] = {
    {fixedIndex<analogTwoUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kCf413Rules[] = {
    {fixedIndex<analogTwoUsed, 0>, 996},
    {fixedIndex<analogLowBelowHigh, 0>, 1012},
    kEndOfList,
};
constexpr RuleEntry kSy141Rules[] = {
    {fixedIndex<storageErasedOnChange, 141>, 1023},
    kEndOfList,
};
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
constexpr RuleEntry kSy151Rules[] = {
    {fixedIndex<permissiveAssigned, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy152Rules[] = {
    {fixedIndex<permissiveSensed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy153Rules[] = {
    {fixedIndex<permissiveSensed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy154Rules[] = {
    {fixedIndex<permissiveAssigned, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy155Rules[] = {
    {fixedIndex<permissiveSensed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy156Rules[] = {
    {fixedIndex<permissiveSensed, 1>, 996},
    kEndOfList,
};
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
constexpr RuleEntry kSy233Rules[] = {
    {fixedIndex<pumpAssigned, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy301Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    {fixedIndex<levelAtTopTwo, 301>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy304Rules[] = {
    {fixedIndex<dualPulse, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy305Rules[] = {
    {fixedIndex<dualPulse, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy306Rules[] = {
    {fixedIndex<dualPulse, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy307Rules[] = {
    {fixedIndex<dualPulse, 0>, 996},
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
constexpr RuleEntry kSy341Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    {fixedIndex<factorDeviation, 0>, 1045},
    {fixedIndex<factorNearMaster, 0>, 1046},
    {fixedIndex<levelAtTopTwo, 341>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy342Rules[] = {
    {fixedIndex<flowRatesDescending, 0>, 1047},
    {fixedIndex<flowRateHasFactor, 0>, 1048},
    {fixedIndex<levelAtTopTwo, 342>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy343Rules[] = {
    {fixedIndex<factorDeviation, 1>, 1045},
    {fixedIndex<factorNearMaster, 1>, 1046},
    {fixedIndex<levelAtTopTwo, 343>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy344Rules[] = {
    {fixedIndex<flowRatesDescending, 1>, 1047},
    {fixedIndex<flowRateHasFactor, 1>, 1048},
    {fixedIndex<levelAtTopTwo, 344>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy345Rules[] = {
    {fixedIndex<factorDeviation, 2>, 1045},
    {fixedIndex<factorNearMaster, 2>, 1046},
    {fixedIndex<levelAtTopTwo, 345>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy346Rules[] = {
    {fixedIndex<flowRatesDescending, 2>, 1047},
    {fixedIndex<flowRateHasFactor, 2>, 1048},
    {fixedIndex<levelAtTopTwo, 346>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy347Rules[] = {
    {fixedIndex<factorDeviation, 3>, 1045},
    {fixedIndex<factorNearMaster, 3>, 1046},
    {fixedIndex<levelAtTopTwo, 347>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy348Rules[] = {
    {fixedIndex<flowRatesDescending, 3>, 1047},
    {fixedIndex<flowRateHasFactor, 3>, 1048},
    {fixedIndex<levelAtTopTwo, 348>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy349Rules[] = {
    {fixedIndex<masterFactor, 0>, 1046},
    {fixedIndex<levelAtTopTwo, 349>, 1059},
    kEndOfList,
};
constexpr RuleEntry kSy350Rules[] = {
    {fixedIndex<deviationHoldsFactors, 0>, 1045},
    {fixedIndex<levelAtTopTwo, 350>, 1059},
    kEndOfList,
};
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
constexpr RuleEntry kSy361Rules[] = {
    {fixedIndex<massMeterPort, 0>, 1064},
    {fixedIndex<massMeterAnalogDensity, 0>, 1065},
    kEndOfList,
};
constexpr RuleEntry kSy362Rules[] = {
    {fixedIndex<sequenceNeedsMassMeter, 0>, 1063},
    kEndOfList,
};
constexpr RuleEntry kSy363Rules[] = {
    {fixedIndex<corvexMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy364Rules[] = {
    {fixedIndex<corvexMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy365Rules[] = {
    {fixedIndex<corvexMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy366Rules[] = {
    {fixedIndex<corvexMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy367Rules[] = {
    {fixedIndex<massMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy368Rules[] = {
    {fixedIndex<massMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy369Rules[] = {
    {fixedIndex<massMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy370Rules[] = {
    {fixedIndex<massMeter, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy402Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy403Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy404Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy405Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy412Rules[] = {
    {fixedIndex<temperatureUnitsSet, 0>, 996},
    {fixedIndex<apiTableDensityUnits, 0>, 1050},
    {fixedIndex<apiTableTemperatureUnits, 0>, 1021},
    {fixedIndex<apiTableDensityInput, 0>, 1049},
    {fixedIndex<apiTableReferenceTemperature, 0>, 1022},
    kEndOfList,
};
constexpr RuleEntry kSy413Rules[] = {
    {fixedIndex<densityUnitsSet, 0>, 996},
    {fixedIndex<referenceDensityRange, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy414Rules[] = {
    {fixedIndex<densityInputPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy415Rules[] = {
    {fixedIndex<densityInputPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy502Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy503Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy504Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy505Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy514Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    kEndOfList,
};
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
constexpr RuleEntry kSy522Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporPressuresAscending, 0>, 1052},
    kEndOfList,
};
constexpr RuleEntry kSy523Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporTemperatureHasPressure, 0>, 1053},
    kEndOfList,
};
constexpr RuleEntry kSy524Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporPressuresAscending, 1>, 1052},
    kEndOfList,
};
constexpr RuleEntry kSy525Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporTemperatureHasPressure, 1>, 1053},
    kEndOfList,
};
constexpr RuleEntry kSy526Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporPressuresAscending, 2>, 1052},
    kEndOfList,
};
constexpr RuleEntry kSy527Rules[] = {
    {fixedIndex<pressureUnitsSet, 0>, 996},
    {fixedIndex<vaporTemperatureHasPressure, 2>, 1053},
    kEndOfList,
};
constexpr RuleEntry kSy701Rules[] = {
    {fixedIndex<injectorPorts, 0>, 1026},
    {fixedIndex<printerPorts, 0>, 1027},
    {fixedIndex<functionMatchesControl, 0>, 1035},
    {fixedIndex<cardReaderPort, 0>, 1034},
    {fixedIndex<massMeterPortUnique, 0>, 1061},
    {fixedIndex<massMeterSequence, 0>, 1062},
    {fixedIndex<sharedPrinterUnique, 0>, 1030},
    {fixedIndex<printServerUnique, 0>, 1031},
    {fixedIndex<printServerPrinter, 0>, 1029},
    {fixedIndex<printServerOrSharedPrinter, 0>, 1033},
    kEndOfList,
};
constexpr RuleEntry kSy702Rules[] = {
    {fixedIndex<portUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy703Rules[] = {
    {fixedIndex<portUsed, 0>, 996},
    {fixedIndex<commOneDataParity, 0>, 1066},
    kEndOfList,
};
constexpr RuleEntry kSy704Rules[] = {
    {fixedIndex<portUsed, 0>, 996},
    {fixedIndex<controlNeedsHost, 0>, 1037},
    {fixedIndex<controlNeedsPrinter, 0>, 1038},
    {fixedIndex<sharedPrinterProtocol, 0>, 1032},
    kEndOfList,
};
constexpr RuleEntry kSy705Rules[] = {
    {fixedIndex<hostPort, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy706Rules[] = {
    {fixedIndex<portUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy707Rules[] = {
    {fixedIndex<injectorPorts, 1>, 1026},
    {fixedIndex<printerPorts, 1>, 1027},
    {fixedIndex<functionMatchesControl, 1>, 1035},
    {fixedIndex<cardReaderPort, 1>, 1034},
    {fixedIndex<massMeterPortUnique, 1>, 1061},
    {fixedIndex<massMeterSequence, 0>, 1062},
    {fixedIndex<sharedPrinterUnique, 1>, 1030},
    {fixedIndex<printServerUnique, 1>, 1031},
    {fixedIndex<printServerPrinter, 1>, 1029},
    {fixedIndex<printServerOrSharedPrinter, 1>, 1033},
    kEndOfList,
};
constexpr RuleEntry kSy708Rules[] = {
    {fixedIndex<portUsed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy709Rules[] = {
    {fixedIndex<portUsed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy710Rules[] = {
    {fixedIndex<portUsed, 1>, 996},
    {fixedIndex<controlNeedsHost, 1>, 1037},
    {fixedIndex<controlNeedsPrinter, 1>, 1038},
    {fixedIndex<sharedPrinterProtocol, 1>, 1032},
    kEndOfList,
};
constexpr RuleEntry kSy711Rules[] = {
    {fixedIndex<hostPort, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy712Rules[] = {
    {fixedIndex<portUsed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy713Rules[] = {
    {fixedIndex<injectorPorts, 2>, 1026},
    {fixedIndex<printerPorts, 2>, 1027},
    {fixedIndex<functionMatchesControl, 2>, 1035},
    {fixedIndex<cardReaderPort, 2>, 1034},
    {fixedIndex<massMeterPortUnique, 2>, 1061},
    {fixedIndex<massMeterSequence, 0>, 1062},
    {fixedIndex<sharedPrinterUnique, 2>, 1030},
    {fixedIndex<printServerUnique, 2>, 1031},
    {fixedIndex<printServerPrinter, 2>, 1029},
    {fixedIndex<printServerOrSharedPrinter, 2>, 1033},
    kEndOfList,
};
constexpr RuleEntry kSy714Rules[] = {
    {fixedIndex<portUsed, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy715Rules[] = {
    {fixedIndex<portUsed, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy716Rules[] = {
    {fixedIndex<portUsed, 2>, 996},
    {fixedIndex<controlNeedsHost, 2>, 1037},
    {fixedIndex<controlNeedsPrinter, 2>, 1038},
    {fixedIndex<sharedPrinterProtocol, 2>, 1032},
    kEndOfList,
};
constexpr RuleEntry kSy717Rules[] = {
    {fixedIndex<hostPort, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy718Rules[] = {
    {fixedIndex<portUsed, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy721Rules[] = {
    {fixedIndex<ipAddressLastOctet, 0>, 1024},
    kEndOfList,
};
constexpr RuleEntry kSy731Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy732Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy733Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy734Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy735Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy736Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy737Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    {summaryPrintTimeFormat, 985},
    kEndOfList,
};
constexpr RuleEntry kSy738Rules[] = {
    {fixedIndex<printerPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy739Rules[] = {
    {fixedIndex<promptsUsed, 0>, 996},
    {fixedIndex<storageErasedOnChange, 739>, 1023},
    kEndOfList,
};
constexpr RuleEntry kSy751Rules[] = {
    {fixedIndex<cardReaderPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy752Rules[] = {
    {fixedIndex<cardReaderPresent, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy763Rules[] = {
    {fixedIndex<promptsUsed, 0>, 996},
    {fixedIndex<promptValidation, 0>, 900},
    kEndOfList,
};
constexpr RuleEntry kSy764Rules[] = {
    {fixedIndex<promptUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy765Rules[] = {
    {fixedIndex<promptUsed, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy766Rules[] = {
    {fixedIndex<promptUsed, 0>, 996},
    {fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy767Rules[] = {
    {fixedIndex<promptUsed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy768Rules[] = {
    {fixedIndex<promptUsed, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy769Rules[] = {
    {fixedIndex<promptUsed, 1>, 996},
    {fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy770Rules[] = {
    {fixedIndex<promptUsed, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy771Rules[] = {
    {fixedIndex<promptUsed, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy772Rules[] = {
    {fixedIndex<promptUsed, 2>, 996},
    {fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy773Rules[] = {
    {fixedIndex<promptUsed, 3>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy774Rules[] = {
    {fixedIndex<promptUsed, 3>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy775Rules[] = {
    {fixedIndex<promptUsed, 3>, 996},
    {fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy776Rules[] = {
    {fixedIndex<promptUsed, 4>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy777Rules[] = {
    {fixedIndex<promptUsed, 4>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy778Rules[] = {
    {fixedIndex<promptUsed, 4>, 996},
    {fixedIndex<promptLength, 0>, 985},
    kEndOfList,
};
constexpr RuleEntry kSy801Rules[] = {
    {fixedIndex<injectorTypeOutputs, 0>, 998},
    {fixedIndex<injectorAddress, 0>, 1042},
    {fixedIndex<meteredInjectorPulse, 0>, 1007},
    {fixedIndex<smartInjectorPort, 0>, 1041},
    {fixedIndex<storageErasedOnChange, 801>, 1023},
    kEndOfList,
};
constexpr RuleEntry kSy802Rules[] = {
    {fixedIndex<injectorTypeOutputs, 1>, 998},
    {fixedIndex<injectorAddress, 1>, 1042},
    {fixedIndex<notMeteredType, 0>, 1040},
    {fixedIndex<smartInjectorPort, 0>, 1041},
    {fixedIndex<storageErasedOnChange, 802>, 1023},
    kEndOfList,
};
constexpr RuleEntry kSy803Rules[] = {
    {fixedIndex<injectorTypeOutputs, 2>, 998},
    {fixedIndex<injectorAddress, 2>, 1042},
    {fixedIndex<notMeteredType, 0>, 1040},
    {fixedIndex<smartInjectorPort, 0>, 1041},
    {fixedIndex<storageErasedOnChange, 803>, 1023},
    kEndOfList,
};
constexpr RuleEntry kSy804Rules[] = {
    {fixedIndex<injectorTypeOutputs, 3>, 998},
    {fixedIndex<injectorAddress, 3>, 1042},
    {fixedIndex<notMeteredType, 0>, 1040},
    {fixedIndex<smartInjectorPort, 0>, 1041},
    {fixedIndex<storageErasedOnChange, 804>, 1023},
    kEndOfList,
};
constexpr RuleEntry kSy811Rules[] = {
    {fixedIndex<anyInjector, 0>, 996},
    {fixedIndex<unitsAvailable, 0>, 1002},
    kEndOfList,
};
constexpr RuleEntry kSy814Rules[] = {
    {fixedIndex<notZero, 0>, 1044},
    kEndOfList,
};
constexpr RuleEntry kSy824Rules[] = {
    {fixedIndex<feedbackPiston, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy825Rules[] = {
    {fixedIndex<pistonInjector, 0>, 996},
    kEndOfList,
};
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
constexpr RuleEntry kSy833Rules[] = {
    {fixedIndex<meteredInjector, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy834Rules[] = {
    {fixedIndex<meteredInjector, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy835Rules[] = {
    {fixedIndex<meteredInjector, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kSy841Rules[] = {
    {fixedIndex<smartInjector, 0>, 996},
    {fixedIndex<injectorAddressUnique, 0>, 1043},
    kEndOfList,
};
constexpr RuleEntry kSy842Rules[] = {
    {fixedIndex<smartInjector, 1>, 996},
    {fixedIndex<injectorAddressUnique, 1>, 1043},
    kEndOfList,
};
constexpr RuleEntry kSy843Rules[] = {
    {fixedIndex<smartInjector, 2>, 996},
    {fixedIndex<injectorAddressUnique, 2>, 1043},
    kEndOfList,
};
constexpr RuleEntry kSy844Rules[] = {
    {fixedIndex<smartInjector, 3>, 996},
    {fixedIndex<injectorAddressUnique, 3>, 1043},
    kEndOfList,
};
constexpr RuleEntry kRc001Rules[] = {
    {byInstance<oneRecipeUsed>, 1054},
    kEndOfList,
};
constexpr RuleEntry kRc002Rules[] = {
    {byInstance<recipeUsed>, 996},
    kEndOfList,
};
constexpr RuleEntry kRc011Rules[] = {
    {recipeInjectorIndex<recipeInjector, 0>, 996},
    {recipeInjectorIndex<injectorVolumeWithRate, 0>, 1058},
    kEndOfList,
};
constexpr RuleEntry kRc012Rules[] = {
    {recipeInjectorIndex<recipeInjector, 0>, 996},
    kEndOfList,
};
constexpr RuleEntry kRc013Rules[] = {
    {recipeInjectorIndex<recipeInjector, 1>, 996},
    {recipeInjectorIndex<injectorVolumeWithRate, 1>, 1058},
    kEndOfList,
};
constexpr RuleEntry kRc014Rules[] = {
    {recipeInjectorIndex<recipeInjector, 1>, 996},
    kEndOfList,
};
constexpr RuleEntry kRc015Rules[] = {
    {recipeInjectorIndex<recipeInjector, 2>, 996},
    {recipeInjectorIndex<injectorVolumeWithRate, 2>, 1058},
    kEndOfList,
};
constexpr RuleEntry kRc016Rules[] = {
    {recipeInjectorIndex<recipeInjector, 2>, 996},
    kEndOfList,
};
constexpr RuleEntry kRc017Rules[] = {
    {recipeInjectorIndex<recipeInjector, 3>, 996},
    {recipeInjectorIndex<injectorVolumeWithRate, 3>, 1058},
    kEndOfList,
};
constexpr RuleEntry kRc018Rules[] = {
    {recipeInjectorIndex<recipeInjector, 3>, 996},
    kEndOfList,
};

constexpr ListOfCode kLists[] = {
    {RuleListId::kCf102, kCf102Rules},
    {RuleListId::kCf103, kCf103Rules},
    {RuleListId::kCf104, kCf104Rules},
    {RuleListId::kCf201, kCf201Rules},
    {RuleListId::kCf202, kCf202Rules},
    {RuleListId::kCf203, kCf203Rules},
    {RuleListId::kCf301, kCf301Rules},
    {RuleListId::kCf302, kCf302Rules},
    {RuleListId::kCf303, kCf303Rules},
    {RuleListId::kCf304, kCf304Rules},
    {RuleListId::kCf305, kCf305Rules},
    {RuleListId::kCf306, kCf306Rules},
    {RuleListId::kCf401, kCf401Rules},
    {RuleListId::kCf402, kCf402Rules},
    {RuleListId::kCf411, kCf411Rules},
    {RuleListId::kCf412, kCf412Rules},
    {RuleListId::kCf413, kCf413Rules},
    {RuleListId::kSy141, kSy141Rules},
    {RuleListId::kSy144, kSy144Rules},
    {RuleListId::kSy145, kSy145Rules},
    {RuleListId::kSy151, kSy151Rules},
    {RuleListId::kSy152, kSy152Rules},
    {RuleListId::kSy153, kSy153Rules},
    {RuleListId::kSy154, kSy154Rules},
    {RuleListId::kSy155, kSy155Rules},
    {RuleListId::kSy156, kSy156Rules},
    {RuleListId::kSy161, kSy161Rules},
    {RuleListId::kSy162, kSy162Rules},
    {RuleListId::kSy163, kSy163Rules},
    {RuleListId::kSy164, kSy164Rules},
    {RuleListId::kSy165, kSy165Rules},
    {RuleListId::kSy201, kSy201Rules},
    {RuleListId::kSy202, kSy202Rules},
    {RuleListId::kSy233, kSy233Rules},
    {RuleListId::kSy301, kSy301Rules},
    {RuleListId::kSy304, kSy304Rules},
    {RuleListId::kSy305, kSy305Rules},
    {RuleListId::kSy306, kSy306Rules},
    {RuleListId::kSy307, kSy307Rules},
    {RuleListId::kSy308, kSy308Rules},
    {RuleListId::kSy321, kSy321Rules},
    {RuleListId::kSy322, kSy322Rules},
    {RuleListId::kSy331, kSy331Rules},
    {RuleListId::kSy341, kSy341Rules},
    {RuleListId::kSy342, kSy342Rules},
    {RuleListId::kSy343, kSy343Rules},
    {RuleListId::kSy344, kSy344Rules},
    {RuleListId::kSy345, kSy345Rules},
    {RuleListId::kSy346, kSy346Rules},
    {RuleListId::kSy347, kSy347Rules},
    {RuleListId::kSy348, kSy348Rules},
    {RuleListId::kSy349, kSy349Rules},
    {RuleListId::kSy350, kSy350Rules},
    {RuleListId::kSy351, kSy351Rules},
    {RuleListId::kSy352, kSy352Rules},
    {RuleListId::kSy353, kSy353Rules},
    {RuleListId::kSy361, kSy361Rules},
    {RuleListId::kSy362, kSy362Rules},
    {RuleListId::kSy363, kSy363Rules},
    {RuleListId::kSy364, kSy364Rules},
    {RuleListId::kSy365, kSy365Rules},
    {RuleListId::kSy366, kSy366Rules},
    {RuleListId::kSy367, kSy367Rules},
    {RuleListId::kSy368, kSy368Rules},
    {RuleListId::kSy369, kSy369Rules},
    {RuleListId::kSy370, kSy370Rules},
    {RuleListId::kSy402, kSy402Rules},
    {RuleListId::kSy403, kSy403Rules},
    {RuleListId::kSy404, kSy404Rules},
    {RuleListId::kSy405, kSy405Rules},
    {RuleListId::kSy412, kSy412Rules},
    {RuleListId::kSy413, kSy413Rules},
    {RuleListId::kSy414, kSy414Rules},
    {RuleListId::kSy415, kSy415Rules},
    {RuleListId::kSy502, kSy502Rules},
    {RuleListId::kSy503, kSy503Rules},
    {RuleListId::kSy504, kSy504Rules},
    {RuleListId::kSy505, kSy505Rules},
    {RuleListId::kSy514, kSy514Rules},
    {RuleListId::kSy515, kSy515Rules},
    {RuleListId::kSy516, kSy516Rules},
    {RuleListId::kSy521, kSy521Rules},
    {RuleListId::kSy522, kSy522Rules},
    {RuleListId::kSy523, kSy523Rules},
    {RuleListId::kSy524, kSy524Rules},
    {RuleListId::kSy525, kSy525Rules},
    {RuleListId::kSy526, kSy526Rules},
    {RuleListId::kSy527, kSy527Rules},
    {RuleListId::kSy701, kSy701Rules},
    {RuleListId::kSy702, kSy702Rules},
    {RuleListId::kSy703, kSy703Rules},
    {RuleListId::kSy704, kSy704Rules},
    {RuleListId::kSy705, kSy705Rules},
    {RuleListId::kSy706, kSy706Rules},
    {RuleListId::kSy707, kSy707Rules},
    {RuleListId::kSy708, kSy708Rules},
    {RuleListId::kSy709, kSy709Rules},
    {RuleListId::kSy710, kSy710Rules},
    {RuleListId::kSy711, kSy711Rules},
    {RuleListId::kSy712, kSy712Rules},
    {RuleListId::kSy713, kSy713Rules},
    {RuleListId::kSy714, kSy714Rules},
    {RuleListId::kSy715, kSy715Rules},
    {RuleListId::kSy716, kSy716Rules},
    {RuleListId::kSy717, kSy717Rules},
    {RuleListId::kSy718, kSy718Rules},
    {RuleListId::kSy721, kSy721Rules},
    {RuleListId::kSy731, kSy731Rules},
    {RuleListId::kSy732, kSy732Rules},
    {RuleListId::kSy733, kSy733Rules},
    {RuleListId::kSy734, kSy734Rules},
    {RuleListId::kSy735, kSy735Rules},
    {RuleListId::kSy736, kSy736Rules},
    {RuleListId::kSy737, kSy737Rules},
    {RuleListId::kSy738, kSy738Rules},
    {RuleListId::kSy739, kSy739Rules},
    {RuleListId::kSy751, kSy751Rules},
    {RuleListId::kSy752, kSy752Rules},
    {RuleListId::kSy763, kSy763Rules},
    {RuleListId::kSy764, kSy764Rules},
    {RuleListId::kSy765, kSy765Rules},
    {RuleListId::kSy766, kSy766Rules},
    {RuleListId::kSy767, kSy767Rules},
    {RuleListId::kSy768, kSy768Rules},
    {RuleListId::kSy769, kSy769Rules},
    {RuleListId::kSy770, kSy770Rules},
    {RuleListId::kSy771, kSy771Rules},
    {RuleListId::kSy772, kSy772Rules},
    {RuleListId::kSy773, kSy773Rules},
    {RuleListId::kSy774, kSy774Rules},
    {RuleListId::kSy775, kSy775Rules},
    {RuleListId::kSy776, kSy776Rules},
    {RuleListId::kSy777, kSy777Rules},
    {RuleListId::kSy778, kSy778Rules},
    {RuleListId::kSy801, kSy801Rules},
    {RuleListId::kSy802, kSy802Rules},
    {RuleListId::kSy803, kSy803Rules},
    {RuleListId::kSy804, kSy804Rules},
    {RuleListId::kSy811, kSy811Rules},
    {RuleListId::kSy814, kSy814Rules},
    {RuleListId::kSy824, kSy824Rules},
    {RuleListId::kSy825, kSy825Rules},
    {RuleListId::kSy831, kSy831Rules},
    {RuleListId::kSy832, kSy832Rules},
    {RuleListId::kSy833, kSy833Rules},
    {RuleListId::kSy834, kSy834Rules},
    {RuleListId::kSy835, kSy835Rules},
    {RuleListId::kSy841, kSy841Rules},
    {RuleListId::kSy842, kSy842Rules},
    {RuleListId::kSy843, kSy843Rules},
    {RuleListId::kSy844, kSy844Rules},
    {RuleListId::kRc001, kRc001Rules},
    {RuleListId::kRc002, kRc002Rules},
    {RuleListId::kRc011, kRc011Rules},
    {RuleListId::kRc012, kRc012Rules},
    {RuleListId::kRc013, kRc013Rules},
    {RuleListId::kRc014, kRc014Rules},
    {RuleListId::kRc015, kRc015Rules},
    {RuleListId::kRc016, kRc016Rules},
    {RuleListId::kRc017, kRc017Rules},
    {RuleListId::kRc018, kRc018Rules},
};

static_assert(std::size(kLists) == static_cast<std::size_t>(RuleListId::kCount) - 1,
              "every rule list id names one list");

} // namespace

double ruleNumber(const RuleValue& value)
{
    return std::visit(
        [](const auto& held) -> double {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return 0.0;
            else
                return static_cast<double>(held);
        },
        value);
}

const std::string& ruleText(const RuleValue& value)
{
    static const std::string kNoText;
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : kNoText;
}

std::span<const RuleEntry> ruleList(RuleListId id)
{
    for (const ListOfCode& list : kLists) {
        if (list.id == id)
            return list.entries;
    }
    return kEmptyList;
}

} // namespace rt::catalog
