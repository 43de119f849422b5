#pragma once
// The conditions behind the catalogue's validation rules, written once with the
// instance they check as a parameter; RuleLists.cpp fixes the instance of each
// code's copy. Values are option numbers of the codes' option lists.
#include <string_view>

#include "catalog/RuleList.h"

namespace rt::catalog::rules {

// A condition on a numeric candidate; `index` is the instance it checks (port
// 0 to 2, injector 0 to 3, meter factor 0 to 3, prompt 0 to 4, recipe 0 to 11,
// input or output 0 to 5) or a code number where the condition needs one.
using NumberRule = int (*)(const RuleContext& context, double candidate, int index);

// Adapts a condition to the rule calling convention with the index fixed.
template <NumberRule Body, int Index>
int fixedIndex(const RuleContext& context, const RuleValue& candidate, int, int)
{
    return Body(context, ruleNumber(candidate), Index);
}

// Adapts a condition whose index is the rule's instance (the recipe codes).
template <NumberRule Body>
int byInstance(const RuleContext& context, const RuleValue& candidate, int, int instance)
{
    return Body(context, ruleNumber(candidate), instance);
}

// Adapts a condition on one injector of a recipe: the index is recipe * 4 + injector.
template <NumberRule Body, int Injector>
int recipeInjectorIndex(const RuleContext& context, const RuleValue& candidate, int, int instance)
{
    return Body(context, ruleNumber(candidate), instance * 4 + Injector);
}

// Applicability (1 applies, 0 does not).
int pulseOutputUsed(const RuleContext& c, double, int);
int rtdIsTemperature(const RuleContext& c, double, int);
int analogTwoUsed(const RuleContext& c, double, int);
int permissiveAssigned(const RuleContext& c, double, int permissive);
int permissiveSensed(const RuleContext& c, double, int permissive);
int pumpAssigned(const RuleContext& c, double, int);
int dualPulse(const RuleContext& c, double, int);
int corvexMeter(const RuleContext& c, double, int);
int massMeter(const RuleContext& c, double, int);
int temperatureVariationPossible(const RuleContext& c, double, int);
int temperatureVariationEnabled(const RuleContext& c, double, int);
int temperatureUnitsSet(const RuleContext& c, double, int);
int densityUnitsSet(const RuleContext& c, double, int);
int densityInputPresent(const RuleContext& c, double, int);
int pressureUnitsSet(const RuleContext& c, double, int);
int portUsed(const RuleContext& c, double, int port);
int hostPort(const RuleContext& c, double, int port);
int printerPresent(const RuleContext& c, double, int);
int cardReaderPresent(const RuleContext& c, double, int);
int promptUsed(const RuleContext& c, double, int prompt);
int promptsUsed(const RuleContext& c, double, int);
int anyInjector(const RuleContext& c, double, int);
int feedbackPiston(const RuleContext& c, double, int);
int pistonInjector(const RuleContext& c, double, int);
int meteredInjector(const RuleContext& c, double, int);
int smartInjector(const RuleContext& c, double, int injector);
int securityInputAssigned(const RuleContext& c, double, int);
int recipeUsed(const RuleContext& c, double, int recipe);
// Recipe injector codes: `index` is recipe * 4 + injector.
int recipeInjector(const RuleContext& c, double, int recipeAndInjector);

// Checks of one value.
int notZero(const RuleContext& c, double candidate, int);
int highestAccess(const RuleContext& c, double, int);
int levelAtTopTwo(const RuleContext& c, double, int code);
int storageErasedOnChange(const RuleContext& c, double candidate, int code);
int promptLength(const RuleContext& c, double candidate, int);
int referenceDensityRange(const RuleContext& c, double candidate, int);
int lowFlowStartRate(const RuleContext& c, double candidate, int);
int factorDeviation(const RuleContext& c, double candidate, int factor);
int factorNearMaster(const RuleContext& c, double candidate, int factor);
int masterFactor(const RuleContext& c, double candidate, int);
int deviationHoldsFactors(const RuleContext& c, double candidate, int);
int flowRatesDescending(const RuleContext& c, double candidate, int rate);
int flowRateHasFactor(const RuleContext& c, double candidate, int rate);
int pressureInput(const RuleContext& c, double candidate, int);
int vaporPressuresAscending(const RuleContext& c, double candidate, int pressure);
int vaporTemperatureHasPressure(const RuleContext& c, double candidate, int pressure);
int injectorVolumeWithRate(const RuleContext& c, double candidate, int recipeAndInjector);
int analogLowBelowHigh(const RuleContext& c, double candidate, int);
int unitsAvailable(const RuleContext& c, double candidate, int);
int unitsHaveTemperature(const RuleContext& c, double candidate, int);
int unitsHaveDensity(const RuleContext& c, double candidate, int);
int terminationByComm(const RuleContext& c, double candidate, int);
int terminationByResetInput(const RuleContext& c, double candidate, int);
int terminationByTraySwitch(const RuleContext& c, double candidate, int);
int traySwitchOnlyForTray(const RuleContext& c, double candidate, int);
int autoProveSecurity(const RuleContext& c, double candidate, int);
int autoStartRecipeSelect(const RuleContext& c, double candidate, int);
int promptValidation(const RuleContext& c, double candidate, int);
int valveSolenoids(const RuleContext& c, double candidate, int);
int sampleCountResolution(const RuleContext& c, double candidate, int);
int massMeterPort(const RuleContext& c, double candidate, int);
int massMeterAnalogDensity(const RuleContext& c, double candidate, int);
int apiTableDensityUnits(const RuleContext& c, double candidate, int);
int apiTableTemperatureUnits(const RuleContext& c, double candidate, int);
int apiTableDensityInput(const RuleContext& c, double candidate, int);
int apiTableReferenceTemperature(const RuleContext& c, double candidate, int);
int vaporMethodDensity(const RuleContext& c, double candidate, int);
int oneRecipeUsed(const RuleContext& c, double candidate, int recipe);
int inputUnique(const RuleContext& c, double candidate, int input);
int inputMatchesInjector(const RuleContext& c, double candidate, int);
int inputInjectorHasOutput(const RuleContext& c, double candidate, int);
int recipeSelectTwoNeedsOne(const RuleContext& c, double candidate, int input);
int recipeSelectThreeNeedsTwo(const RuleContext& c, double candidate, int input);
int additivePumpCount(const RuleContext& c, double candidate, int output);
int additiveInjectorCount(const RuleContext& c, double candidate, int output);
int outputUnique(const RuleContext& c, double candidate, int output);
int outputMeteredPulse(const RuleContext& c, double candidate, int);
int outputSolenoidPair(const RuleContext& c, double candidate, int output);
int outputMatchesInjector(const RuleContext& c, double candidate, int);
int analogUnique(const RuleContext& c, double candidate, int analog);
int injectorPorts(const RuleContext& c, double candidate, int port);
int printerPorts(const RuleContext& c, double candidate, int port);
int functionMatchesControl(const RuleContext& c, double candidate, int port);
int cardReaderPort(const RuleContext& c, double candidate, int port);
int massMeterPortUnique(const RuleContext& c, double candidate, int port);
int massMeterSequence(const RuleContext& c, double candidate, int);
int sharedPrinterUnique(const RuleContext& c, double candidate, int port);
int printServerUnique(const RuleContext& c, double candidate, int port);
int printServerPrinter(const RuleContext& c, double candidate, int port);
int printServerOrSharedPrinter(const RuleContext& c, double candidate, int port);
int commOneDataParity(const RuleContext& c, double candidate, int);
int controlNeedsHost(const RuleContext& c, double candidate, int port);
int controlNeedsPrinter(const RuleContext& c, double candidate, int port);
int sharedPrinterProtocol(const RuleContext& c, double candidate, int port);
int injectorTypeOutputs(const RuleContext& c, double candidate, int injector);
int injectorAddress(const RuleContext& c, double candidate, int injector);
int meteredInjectorPulse(const RuleContext& c, double candidate, int);
int notMeteredType(const RuleContext& c, double candidate, int);
int smartInjectorPort(const RuleContext& c, double candidate, int);
int securityLevelValid(const RuleContext& c, double candidate, int);
int securityLevelOwnInput(const RuleContext& c, double candidate, int);
int injectorAddressUnique(const RuleContext& c, double candidate, int injector);
int ipAddressLastOctet(const RuleContext& c, double candidate, int);
int sequenceNeedsMassMeter(const RuleContext& c, double candidate, int);

// SY 737: applicability and the "HH:MMT" print time.
int summaryPrintTimeFormat(const RuleContext& c, const RuleValue& candidate, int arm, int instance);

// The date checks the controller applies to a date entered at its keypad.
int dayOfMonthRule(int day, int month, int year);
int monthRule(int month);
int yearRule(int year);
// A two-digit year below 69 is 20yy, from 69 on 19yy; other years as they are.
int fullYear(int year);
// "HH:MMT" with T one of A, M, P in either case; 1 or 4.
int printTimeRule(std::string_view text);

} // namespace rt::catalog::rules
