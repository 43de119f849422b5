// The controller's checks behind the rule lists. Beyond the typical rules they
// are this program's reading of each message: every condition refuses only
// what its message names, and a zero (unused) value passes where the
// controller treats zero as "not programmed".
#include "catalog/RuleConditions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "catalog/RuleContext.h"

namespace rt::catalog::rules {
namespace {

// Comm port functions (701, 707, 713).
enum PortFunction { kPortNone = 0, kTermHost = 1, kMinicompHost = 2, kPrinter = 4, kSmartInject = 5,
                    kCardReader = 6, kMassMeterPort = 7, kSharedPrinter = 8, kPrintServer = 9, kModbusHost = 10 };
// Comm port controls (704, 710, 716).
enum PortControl { kPollAndProgram = 1, kHostControl = 2, kPtbFx = 4, kPtbLq = 5 };
// Digital input functions (CF 201 to 203).
enum InputFunction { kSecurityIn = 1, kPermissive1 = 2, kTransactionReset = 7, kTraySwitch = 9,
                     kPistonFeedback1 = 10, kRecipeSelect1 = 14, kRecipeSelect2 = 15, kRecipeSelect3 = 16 };
// Digital output functions (CF 301 to 306).
enum OutputFunction { kPump = 1, kUpstream = 2, kDownstream = 3, kPistonInjector1 = 8, kMeteredInjector1 = 12,
                      kAdditivePump1 = 13 };
// Injector types (801 to 804).
enum InjectorType { kPiston = 1, kFeedbackPiston = 2, kTitan = 3, kDosette = 5, kMetered = 6 };
// Analog input functions (CF 401, 411).
enum AnalogFunction { kAnalogTemperature = 1, kAnalogDensity = 2, kAnalogPressure = 3 };

// Loop bounds for the helpers below: comm ports, digital inputs and outputs, injectors,
// factor/flow-rate pairs and vapour-pressure pairs.
constexpr int kPortCount = 3;
constexpr int kInputCount = 3;
constexpr int kOutputCount = 6;
constexpr int kInjectorCount = 4;
constexpr int kFactorCount = 4;
constexpr int kVaporPressureCount = 3;

// Option codes are read as doubles, and rounding to the nearest integer turns a 1.9999 into 2
// before it is compared with the enum values.
int option(double value) { return static_cast<int>(std::lround(value)); }
// The refusal argument lets a rule report kRuleOutOfRange instead of the default kRuleRefused. A
// false condition always gives kRuleAccepted.
int verdict(bool refused, int refusal = kRuleRefused) { return refused ? refusal : kRuleAccepted; }
// A false condition gives kRuleNotApplicable, which makes evaluateRules stop the code's list and
// return at once.
int applies(bool condition) { return condition ? kRuleAccepted : kRuleNotApplicable; }
bool oneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

// Each port has a block of six system codes: the function of port 0 is at 701, port 1 at 707 and
// port 2 at 713, and the controls are at 704, 710 and 716.
int portFunction(const RuleContext& c, int port) { return option(c.system(701 + 6 * port)); }
int portControl(const RuleContext& c, int port) { return option(c.system(704 + 6 * port)); }
// Inputs and outputs count from 0, so input 0 is io code 201 and output 5 is io code 306.
int inputFunction(const RuleContext& c, int input) { return option(c.io(201 + input)); }
int outputFunction(const RuleContext& c, int output) { return option(c.io(301 + output)); }
int injectorType(const RuleContext& c, int injector) { return option(c.system(801 + injector)); }
// Factors and rates interleave from 341: factor 0 is at 341, rate 0 at 342, factor 1 at 343, and
// so on up to rate 3 at 348.
double meterFactor(const RuleContext& c, int factor) { return c.system(341 + 2 * factor); }
double flowRate(const RuleContext& c, int rate) { return c.system(342 + 2 * rate); }
// Vapour pressures step by two from 522, so pressure 2 is code 526.
double vaporPressure(const RuleContext& c, int pressure) { return c.system(522 + 2 * pressure); }

bool isHostFunction(int function) { return oneOf(function, {kTermHost, kMinicompHost, kModbusHost}); }
bool isPrinterFunction(int function) { return oneOf(function, {kPrinter, kSharedPrinter, kPrintServer}); }
// Types 3 to 5 inclusive count as smart, from kTitan to kDosette.
bool isSmartType(int type) { return type >= kTitan && type <= kDosette; }

// Items 0 to count-1 other than `except` whose value satisfies `test`.
template <typename Value, typename Test>
int countOthers(int count, int except, Value value, Test test)
{
    // No item index is negative, so an except of -1 counts every item. anyPort, inputAssigned,
    // outputAssigned and injectors rely on this.
    int found = 0;
    for (int item = 0; item < count; ++item)
        found += (item != except && test(value(item))) ? 1 : 0;
    return found;
}
// Builds the exact-match predicate that countOthers needs for a single option value.
auto equalTo(int wanted)
{
    return [wanted](int value) { return value == wanted; };
}

template <typename Test>
int otherPorts(const RuleContext& c, int port, Test test)
{
    return countOthers(kPortCount, port, [&c](int p) { return portFunction(c, p); }, test);
}
int otherPortsWith(const RuleContext& c, int port, int function) { return otherPorts(c, port, equalTo(function)); }
// With except -1 every port counts, including the one whose rule is being evaluated.
bool anyPort(const RuleContext& c, int function) { return otherPortsWith(c, -1, function) > 0; }

// The except argument lets a rule about one input ignore that input's own stored function, so the
// candidate is judged only against the other two inputs.
bool inputAssignedExcept(const RuleContext& c, int function, int except)
{
    return countOthers(kInputCount, except, [&c](int i) { return inputFunction(c, i); }, equalTo(function)) > 0;
}
bool inputAssigned(const RuleContext& c, int function) { return inputAssignedExcept(c, function, -1); }

template <typename Test>
int otherOutputs(const RuleContext& c, int output, Test test)
{
    return countOthers(kOutputCount, output, [&c](int o) { return outputFunction(c, o); }, test);
}
bool outputAssigned(const RuleContext& c, int function) { return otherOutputs(c, -1, equalTo(function)) > 0; }

template <typename Test>
int injectors(const RuleContext& c, Test test)
{
    return countOthers(kInjectorCount, -1, [&c](int k) { return injectorType(c, k); }, test);
}

// Density counts as present when either analog input is set to density, or when code 361 is
// non-zero; a non-zero 361 also makes massMeter apply.
bool densityInput(const RuleContext& c)
{
    return option(c.io(401)) == kAnalogDensity || option(c.io(411)) == kAnalogDensity || option(c.system(361)) != 0;
}

// A host port under host control is enough. Failing that, code 724 itself set to host control also
// counts.
bool hostControlPort(const RuleContext& c)
{
    for (int port = 0; port < kPortCount; ++port) {
        if (isHostFunction(portFunction(c, port)) && portControl(c, port) == kHostControl)
            return true;
    }
    return option(c.system(724)) == kHostControl;
}

// Two meter factors lie further apart than the linearized deviation (in percent
// of the larger) allows.
bool factorsApart(double a, double b, double deviation)
{
    // Example: factors 1.00 and 1.03 with deviation 2 give 0.03 > 0.0206, so they are apart; with
    // deviation 3 they give 0.03 > 0.0309, false, so they are not.
    return std::fabs(a - b) > deviation / 100.0 * std::max(a, b);
}

// Whether a non-zero candidate at `index` breaks the strict order (descending
// or ascending) of the other non-zero entries of its list.
template <typename Value>
bool outOfOrder(double candidate, int index, int count, Value value, bool descending)
{
    // A zero candidate is unused and never out of order. Zero entries in the list are skipped as
    // well.
    if (candidate == 0.0)
        return false;
    for (int other = 0; other < count; ++other) {
        const double v = value(other);
        if (other == index || v == 0.0)
            continue;
        // In descending order an earlier entry must be larger and a later one smaller, and equal
        // values always break the order. Example: descending, candidate 50 at index 1, entry 0 =
        // 40; the entry is earlier but not larger, so the candidate is out of order.
        const bool earlier = other < index;
        const bool larger = v > candidate;
        if (v == candidate || earlier != (larger == descending))
            return true;
    }
    return false;
}

// The API tables by the temperature scale they are made for (option numbers of
// SY 412): 5A to 24E Fahrenheit, 53 to 54D and 59A to 60D Celsius, the others
// either.
enum class TableScale { Either, Fahrenheit, Celsius };
// Options 1 to 18 are Fahrenheit tables, and 19 to 27 and 31 to 36 are Celsius tables. 0, 28 to 30
// and anything above 36 fit either scale.
TableScale tableScale(int table)
{
    if (table >= 1 && table <= 18)
        return TableScale::Fahrenheit;
    if ((table >= 19 && table <= 27) || (table >= 31 && table <= 36))
        return TableScale::Celsius;
    return TableScale::Either;
}
// Options 31 to 36 also need a 20 degree Celsius reference, which apiTableReferenceTemperature
// checks.
bool isTwentyDegreeTable(int table) { return table >= 31 && table <= 36; }
bool isCoefficientTable(int table) { return table == 7 || table == 26; } // "6C", "54C"

// Option values of the temperature units code, SY 401.
constexpr int kFahrenheit = 1;
constexpr int kCelsius = 2;

} // namespace

// --- applicability ---------------------------------------------------------

int pulseOutputUsed(const RuleContext& c, double, int) { return applies(option(c.io(101)) == 1); }
// Applicability rules ignore the candidate. Their int argument is the instance or item index, such
// as a permissive, port, prompt or recipe number.
int rtdIsTemperature(const RuleContext& c, double, int) { return applies(option(c.io(401)) == kAnalogTemperature); }
int analogTwoUsed(const RuleContext& c, double, int) { return applies(option(c.io(411)) != 0); }
// Permissive p maps to input function kPermissive1 + p, so permissive 0 is function 2. Its sensing
// code is 151 + 3p, which permissiveSensed reads.
int permissiveAssigned(const RuleContext& c, double, int p) { return applies(inputAssigned(c, kPermissive1 + p)); }
int permissiveSensed(const RuleContext& c, double, int p) { return applies(option(c.system(151 + 3 * p)) != 0); }
int pumpAssigned(const RuleContext& c, double, int) { return applies(outputAssigned(c, kPump)); }
int dualPulse(const RuleContext& c, double, int) { return applies(option(c.system(303)) == 1); }
int corvexMeter(const RuleContext& c, double, int) { return applies(option(c.system(361)) == 1); }
int massMeter(const RuleContext& c, double, int) { return applies(option(c.system(361)) != 0); }
int temperatureVariationPossible(const RuleContext& c, double, int) { return applies(option(c.system(401)) != 0); }
int temperatureVariationEnabled(const RuleContext& c, double, int) { return applies(option(c.system(351)) == 1); }
int temperatureUnitsSet(const RuleContext& c, double, int) { return applies(option(c.system(401)) != 0); }
int densityUnitsSet(const RuleContext& c, double, int) { return applies(option(c.system(411)) != 0); }
int densityInputPresent(const RuleContext& c, double, int) { return applies(densityInput(c)); }
int pressureUnitsSet(const RuleContext& c, double, int) { return applies(option(c.system(501)) != 0); }
int portUsed(const RuleContext& c, double, int port) { return applies(portFunction(c, port) != kPortNone); }
int hostPort(const RuleContext& c, double, int port) { return applies(isHostFunction(portFunction(c, port))); }
int printerPresent(const RuleContext& c, double, int) { return applies(anyPort(c, kPrinter)); }
int cardReaderPresent(const RuleContext& c, double, int) { return applies(anyPort(c, kCardReader)); }
// Prompt index p applies only while code 761 is above p. With 761 at 2, prompts 0 and 1 apply and
// prompt 2 does not.
int promptUsed(const RuleContext& c, double, int prompt) { return applies(option(c.system(761)) > prompt); }
int promptsUsed(const RuleContext& c, double, int) { return applies(option(c.system(761)) > 0); }
// Any injector with a non-zero type makes the code apply.
int anyInjector(const RuleContext& c, double, int) { return applies(injectors(c, [](int t) { return t != 0; }) > 0); }
int feedbackPiston(const RuleContext& c, double, int)
{
    return applies(injectors(c, [](int t) { return t == kFeedbackPiston; }) > 0);
}
int pistonInjector(const RuleContext& c, double, int)
{
    return applies(injectors(c, [](int t) { return t == kPiston || t == kFeedbackPiston; }) > 0);
}
int meteredInjector(const RuleContext& c, double, int)
{
    return applies(injectors(c, [](int t) { return t == kMetered; }) > 0);
}
int smartInjector(const RuleContext& c, double, int injector) { return applies(isSmartType(injectorType(c, injector))); }
int securityInputAssigned(const RuleContext& c, double, int) { return applies(inputAssigned(c, kSecurityIn)); }
// Recipe code 1 of the recipe instance is read; only value 1 makes the recipe's codes apply.
int recipeUsed(const RuleContext& c, double, int recipe) { return applies(option(c.recipe(1, recipe)) == 1); }
// The index packs recipe and injector: index / 4 is the recipe and index % 4 the injector, so
// index 9 is recipe 2, injector 1.
int recipeInjector(const RuleContext& c, double, int index)
{
    return applies(option(c.recipe(1, index / 4)) == 1 && injectorType(c, index % 4) != 0);
}

// --- checks of one value ---------------------------------------------------

int notZero(const RuleContext&, double candidate, int) { return verdict(candidate == 0.0); }
// Only the highest access level passes. The level is the one given to checkConfiguration through
// RuleContext.
int highestAccess(const RuleContext& c, double, int)
{
    return verdict(c.accessLevel() < RuleContext::kHighestAccessLevel);
}
// Here the int argument is a code number, not an instance, and its level in the system table is
// compared.
int levelAtTopTwo(const RuleContext& c, double, int code) { return verdict(c.systemLevel(code) < 2); }
// A changed value only warns and never refuses. The stored value is read through the same code
// number that the rule receives.
int storageErasedOnChange(const RuleContext& c, double candidate, int code)
{
    return candidate != c.system(code) ? kRuleWarning : kRuleAccepted;
}
int promptLength(const RuleContext&, double candidate, int)
{
    // Lengths 1 to 20 pass; 0 and anything above 20 are out of range.
    return verdict(candidate < 1.0 || candidate > 20.0, kRuleOutOfRange);
}

// API gravity 0 to 100, a density above zero up to 100 lb/ft3 or 1600 kg/m3,
// or for the "C" tables a temperature coefficient between 0 and 1.
int referenceDensityRange(const RuleContext& c, double candidate, int)
{
    // The coefficient test for table options 7 and 26 takes precedence over the density units.
    // With units 0, or any other units option, no range applies and every value passes.
    bool inRange = true;
    if (isCoefficientTable(option(c.system(412))))
        inRange = candidate > 0.0 && candidate < 1.0;
    else if (option(c.system(411)) == 1)
        inRange = candidate >= 0.0 && candidate <= 100.0;
    else if (option(c.system(411)) == 2)
        inRange = candidate > 0.0 && candidate <= 100.0;
    else if (option(c.system(411)) == 3)
        inRange = candidate > 0.0 && candidate <= 1600.0;
    return verdict(!inRange, kRuleOutOfRange);
}

int lowFlowStartRate(const RuleContext& c, double candidate, int)
{
    // A zero start rate passes. Any other value must be at least the rate in code 206.
    return verdict(candidate != 0.0 && candidate < c.system(206));
}

int factorDeviation(const RuleContext& c, double candidate, int factor)
{
    // A deviation of zero in code 350 turns the check off. Example: deviation 1, candidate 1.000,
    // another factor 1.015; then 0.015 > 0.01015, so the candidate is refused.
    const double deviation = c.system(350);
    if (deviation == 0.0 || candidate == 0.0)
        return kRuleAccepted;
    for (int other = 0; other < kFactorCount; ++other) {
        const double d = meterFactor(c, other);
        if (other != factor && d != 0.0 && factorsApart(candidate, d, deviation))
            return kRuleRefused;
    }
    return kRuleAccepted;
}

int factorNearMaster(const RuleContext& c, double candidate, int)
{
    // Example: master 1.000 in code 349 and a candidate factor of 1.025; then 0.025 > 0.02, so the
    // candidate is refused. A zero master or a zero candidate passes.
    const double master = c.system(349);
    return verdict(master != 0.0 && candidate != 0.0 && std::fabs(candidate - master) > 0.02 * master);
}

int masterFactor(const RuleContext& c, double candidate, int)
{
    // Here the candidate is the master itself, so every stored non-zero factor must lie within 2%
    // of it.
    if (candidate == 0.0)
        return kRuleAccepted;
    for (int factor = 0; factor < kFactorCount; ++factor) {
        const double d = meterFactor(c, factor);
        if (d != 0.0 && std::fabs(d - candidate) > 0.02 * candidate)
            return kRuleRefused;
    }
    return kRuleAccepted;
}

int deviationHoldsFactors(const RuleContext& c, double candidate, int)
{
    // The candidate is a new deviation, and every pair of non-zero stored factors must fit within
    // it. Zero turns the check off, as in factorDeviation.
    if (candidate == 0.0)
        return kRuleAccepted;
    for (int a = 0; a < kFactorCount; ++a) {
        for (int b = a + 1; b < kFactorCount; ++b) {
            const double fa = meterFactor(c, a);
            const double fb = meterFactor(c, b);
            if (fa != 0.0 && fb != 0.0 && factorsApart(fa, fb, candidate))
                return kRuleRefused;
        }
    }
    return kRuleAccepted;
}

int flowRatesDescending(const RuleContext& c, double candidate, int rate)
{
    // Rates must fall as the index rises. Example: stored 600 and 400 at indices 0 and 1,
    // candidate 500 at index 2; the candidate exceeds the earlier 400, so it is refused.
    return verdict(outOfOrder(candidate, rate, kFactorCount, [&c](int r) { return flowRate(c, r); }, true));
}

int flowRateHasFactor(const RuleContext& c, double candidate, int rate)
{
    // Rate r is paired with factor r, so a non-zero rate whose factor is zero is refused.
    return verdict(candidate != 0.0 && meterFactor(c, rate) == 0.0);
}

int pressureInput(const RuleContext& c, double candidate, int)
{
    // A non-zero candidate passes only while one of the analog inputs is set to pressure.
    const bool pressure = option(c.io(401)) == kAnalogPressure || option(c.io(411)) == kAnalogPressure;
    return verdict(candidate != 0.0 && !pressure);
}

int vaporPressuresAscending(const RuleContext& c, double candidate, int pressure)
{
    // Pressures must rise with the index: a later non-zero pressure must be larger than the
    // candidate and an earlier one smaller.
    return verdict(outOfOrder(candidate, pressure, kVaporPressureCount,
                              [&c](int p) { return vaporPressure(c, p); }, false));
}

int vaporTemperatureHasPressure(const RuleContext& c, double candidate, int pressure)
{
    // A non-zero candidate at index p needs vapour pressure p to be non-zero.
    return verdict(candidate != 0.0 && vaporPressure(c, pressure) == 0.0);
}

int injectorVolumeWithRate(const RuleContext& c, double candidate, int index)
{
    // The index packs recipe and injector as in recipeInjector, and recipe code 12 + 2 × injector
    // is read. Example: index 6 reads code 16 of recipe 1, and a zero candidate is refused while
    // that code is non-zero.
    return verdict(candidate == 0.0 && c.recipe(12 + 2 * (index % 4), index / 4) != 0.0);
}

int analogLowBelowHigh(const RuleContext& c, double candidate, int)
{
    const double low = c.io(412);
    // Both values zero counts as unprogrammed and passes. Otherwise the candidate may not lie
    // below the low value in io 412.
    return verdict(!(candidate == 0.0 && low == 0.0) && candidate < low);
}

// GST and GSV need a temperature; mass from a volume meter, or volume from a
// mass meter, needs density units.
int unitsHaveTemperature(const RuleContext& c, double candidate, int)
{
    // Unit options 2 and 3 need temperature units in code 401.
    return verdict(oneOf(option(candidate), {2, 3}) && option(c.system(401)) == 0);
}
int unitsHaveDensity(const RuleContext& c, double candidate, int)
{
    // wantsMass and massPulses differ in two cases: mass wanted from a volume meter, or volume
    // wanted from a mass meter. In either case density units in code 411 must be set.
    const bool massPulses = option(c.system(302)) == 1;
    const bool wantsMass = option(candidate) == 4;
    return verdict(wantsMass != massPulses && option(c.system(411)) == 0);
}
int unitsAvailable(const RuleContext& c, double candidate, int)
{
    // Runs both checks with instance 0 and refuses when either one does.
    return verdict(unitsHaveTemperature(c, candidate, 0) != kRuleAccepted
                   || unitsHaveDensity(c, candidate, 0) != kRuleAccepted);
}

int terminationByComm(const RuleContext& c, double candidate, int)
{
    // Each termination option names its own requirement: 1 needs a host-controlled port, 2 a reset
    // input and 3 a tray switch input.
    return verdict(option(candidate) == 1 && !hostControlPort(c));
}
int terminationByResetInput(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) == 2 && !inputAssigned(c, kTransactionReset));
}
int terminationByTraySwitch(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) == 3 && !inputAssigned(c, kTraySwitch));
}
int traySwitchOnlyForTray(const RuleContext& c, double candidate, int)
{
    // The reverse also holds: an assigned tray switch input refuses every termination option
    // except 3.
    return verdict(option(candidate) != 3 && inputAssigned(c, kTraySwitch));
}
int autoProveSecurity(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) == 2 && !inputAssigned(c, kSecurityIn));
}
int autoStartRecipeSelect(const RuleContext& c, double candidate, int)
{
    // Any one of the three recipe select inputs is enough for option 1.
    const bool select = inputAssigned(c, kRecipeSelect1) || inputAssigned(c, kRecipeSelect2)
                        || inputAssigned(c, kRecipeSelect3);
    return verdict(option(candidate) == 1 && !select);
}
int promptValidation(const RuleContext& c, double candidate, int)
{
    // A non-zero candidate is refused while any port is a card reader.
    return verdict(option(candidate) != 0 && anyPort(c, kCardReader));
}
int valveSolenoids(const RuleContext& c, double candidate, int)
{
    // Option 0 needs both an upstream and a downstream solenoid output assigned.
    return verdict(option(candidate) == 0 && !(outputAssigned(c, kUpstream) && outputAssigned(c, kDownstream)));
}
// Dual pulse inputs are timed at the low resolution of the pulse counters.
int sampleCountResolution(const RuleContext& c, double candidate, int)
{
    // A non-zero option is refused while code 303 is 1, which is the same condition under which
    // dualPulse applies.
    return verdict(option(candidate) != 0 && option(c.system(303)) == 1);
}
int massMeterPort(const RuleContext& c, double candidate, int)
{
    // A non-zero option needs some port with the mass meter function.
    return verdict(option(candidate) != 0 && !anyPort(c, kMassMeterPort));
}
int massMeterAnalogDensity(const RuleContext& c, double candidate, int)
{
    const bool analog = option(c.io(401)) == kAnalogDensity || option(c.io(411)) == kAnalogDensity;
    // A non-zero option is refused when either analog input is already set to density.
    return verdict(option(candidate) != 0 && analog);
}
int apiTableDensityUnits(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) != 0 && option(c.system(411)) == 0);
}
int apiTableTemperatureUnits(const RuleContext& c, double candidate, int)
{
    const int units = option(c.system(401));
    const TableScale scale = tableScale(option(candidate));
    return verdict((scale == TableScale::Fahrenheit && units != kFahrenheit)
                   || (scale == TableScale::Celsius && units != kCelsius));
}
int apiTableDensityInput(const RuleContext& c, double candidate, int)
{
    // A non-zero table passes if a density input exists or code 413 is non-zero.
    return verdict(option(candidate) != 0 && !densityInput(c) && c.system(413) == 0.0);
}
int apiTableReferenceTemperature(const RuleContext& c, double candidate, int)
{
    // The table needs Celsius units and a reference temperature of exactly 20 in code 402.
    const bool twenty = option(c.system(401)) == kCelsius && c.system(402) == 20.0;
    return verdict(isTwentyDegreeTable(option(candidate)) && !twenty);
}
int vaporMethodDensity(const RuleContext& c, double candidate, int)
{
    // Method 1 needs a table option set in code 412.
    return verdict(option(candidate) == 1 && option(c.system(412)) == 0);
}
int oneRecipeUsed(const RuleContext& c, double candidate, int recipe)
{
    // Turning a recipe off (0) passes only while another recipe is in use, so at least one recipe
    // always stays on.
    if (option(candidate) != 0)
        return kRuleAccepted;
    for (int other = 0; other < 12; ++other) {
        if (other != recipe && option(c.recipe(1, other)) == 1)
            return kRuleAccepted;
    }
    return kRuleRefused;
}

int inputUnique(const RuleContext& c, double candidate, int input)
{
    // The candidate may not already be the function of one of the other two inputs.
    return verdict(option(candidate) != 0 && inputAssignedExcept(c, option(candidate), input));
}
int inputMatchesInjector(const RuleContext& c, double candidate, int)
{
    // Feedback functions 10 to 13 map to injectors 0 to 3, so function 12 needs injector 2 to be
    // of the feedback piston type.
    const int injector = option(candidate) - kPistonFeedback1;
    return verdict(injector >= 0 && injector < kInjectorCount && injectorType(c, injector) != kFeedbackPiston);
}
int inputInjectorHasOutput(const RuleContext& c, double candidate, int)
{
    // The feedback input of injector k also needs an output with piston function kPistonInjector1
    // + k.
    const int injector = option(candidate) - kPistonFeedback1;
    return verdict(injector >= 0 && injector < kInjectorCount && !outputAssigned(c, kPistonInjector1 + injector));
}
int recipeSelectTwoNeedsOne(const RuleContext& c, double candidate, int input)
{
    // Recipe selects build up in order: select 2 needs select 1 on another input, and select 3 in
    // turn needs select 2.
    return verdict(option(candidate) == kRecipeSelect2 && !inputAssignedExcept(c, kRecipeSelect1, input));
}
int recipeSelectThreeNeedsTwo(const RuleContext& c, double candidate, int input)
{
    return verdict(option(candidate) == kRecipeSelect3 && !inputAssignedExcept(c, kRecipeSelect2, input));
}

int additivePumpCount(const RuleContext& c, double candidate, int output)
{
    // Every function from 13 upward counts as an additive pump. This output plus the others with
    // such functions may not outnumber the injectors of any type; for example, two pump outputs
    // with one injector are refused.
    if (option(candidate) < kAdditivePump1)
        return kRuleAccepted;
    const int pumps = 1 + otherOutputs(c, output, [](int f) { return f >= kAdditivePump1; });
    return verdict(pumps > injectors(c, [](int t) { return t != 0; }));
}
int additiveInjectorCount(const RuleContext& c, double candidate, int output)
{
    // Functions 8 to 12 count as injector outputs. They may not outnumber the piston,
    // feedback-piston and metered injectors.
    const auto isInjectorOutput = [](int f) { return f >= kPistonInjector1 && f <= kMeteredInjector1; };
    if (!isInjectorOutput(option(candidate)))
        return kRuleAccepted;
    const int outputs = 1 + otherOutputs(c, output, isInjectorOutput);
    return verdict(outputs > injectors(c, [](int t) { return t == kPiston || t == kFeedbackPiston || t == kMetered; }));
}
int outputUnique(const RuleContext& c, double candidate, int output)
{
    const int function = option(candidate);
    // No two outputs may share a non-zero function.
    return verdict(function != 0 && otherOutputs(c, output, equalTo(function)) > 0);
}
int outputMeteredPulse(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) == kMeteredInjector1 && option(c.system(303)) == 1);
}
int outputSolenoidPair(const RuleContext& c, double candidate, int output)
{
    const int function = option(candidate);
    if (function != kUpstream && function != kDownstream)
        return kRuleAccepted;
    // kUpstream + kDownstream − function gives the partner, 2 for 3 and 3 for 2. A solenoid output
    // whose partner is on no other output is refused.
    const int partner = kUpstream + kDownstream - function;
    return verdict(otherOutputs(c, output, equalTo(partner)) == 0);
}
int outputMatchesInjector(const RuleContext& c, double candidate, int)
{
    const int function = option(candidate);
    // The metered output belongs only to injector 0. Functions 8 to 11 map to injectors 0 to 3,
    // each of which must be a piston or feedback piston.
    if (function == kMeteredInjector1)
        return verdict(injectorType(c, 0) != kMetered);
    const int injector = function - kPistonInjector1;
    if (injector < 0 || injector >= kInjectorCount)
        return kRuleAccepted;
    const int type = injectorType(c, injector);
    return verdict(type != kPiston && type != kFeedbackPiston);
}
int analogUnique(const RuleContext& c, double candidate, int analog)
{
    // Instance 0 is compared with io 411, and any other instance with io 401, so the two analog
    // inputs cannot share a non-zero function.
    const int other = option(c.io(analog == 0 ? 411 : 401));
    return verdict(option(candidate) != 0 && option(candidate) == other);
}

int injectorPorts(const RuleContext& c, double candidate, int port)
{
    // With the candidate counted, at most two ports may carry smart injection; the candidate is
    // refused when two others already do.
    return verdict(option(candidate) == kSmartInject && otherPortsWith(c, port, kSmartInject) >= 2);
}
int printerPorts(const RuleContext& c, double candidate, int port)
{
    // Printer, shared printer and print server count together, so at most two ports may carry any
    // of them.
    return verdict(isPrinterFunction(option(candidate)) && otherPorts(c, port, isPrinterFunction) >= 2);
}
int functionMatchesControl(const RuleContext& c, double candidate, int port)
{
    const int control = portControl(c, port);
    const int function = option(candidate);
    // Controls 1 and 2 demand a host function and controls 4 and 5 a printer function. Any other
    // control accepts every function.
    const bool hostControl = control == kPollAndProgram || control == kHostControl;
    const bool printerControl = control == kPtbFx || control == kPtbLq;
    return verdict((hostControl && !isHostFunction(function)) || (printerControl && !isPrinterFunction(function)));
}
int cardReaderPort(const RuleContext& c, double candidate, int port)
{
    return verdict(option(candidate) == kCardReader && otherPortsWith(c, port, kCardReader) > 0);
}
int massMeterPortUnique(const RuleContext& c, double candidate, int port)
{
    return verdict(option(candidate) == kMassMeterPort && otherPortsWith(c, port, kMassMeterPort) > 0);
}
int massMeterSequence(const RuleContext& c, double candidate, int)
{
    // A mass meter port needs a non-zero code 362, which sequenceNeedsMassMeter in turn ties to
    // code 361.
    return verdict(option(candidate) == kMassMeterPort && c.system(362) == 0.0);
}
int sharedPrinterUnique(const RuleContext& c, double candidate, int port)
{
    return verdict(option(candidate) == kSharedPrinter && otherPortsWith(c, port, kSharedPrinter) > 0);
}
int printServerUnique(const RuleContext& c, double candidate, int port)
{
    return verdict(option(candidate) == kPrintServer && otherPortsWith(c, port, kPrintServer) > 0);
}
int printServerPrinter(const RuleContext& c, double candidate, int port)
{
    // A print server needs exactly one other port with the plain printer function; none or two are
    // refused.
    return verdict(option(candidate) == kPrintServer && otherPortsWith(c, port, kPrinter) != 1);
}
int printServerOrSharedPrinter(const RuleContext& c, double candidate, int port)
{
    const int function = option(candidate);
    // A shared printer and a print server on different ports exclude each other.
    return verdict((function == kSharedPrinter && otherPortsWith(c, port, kPrintServer) > 0)
                   || (function == kPrintServer && otherPortsWith(c, port, kSharedPrinter) > 0));
}
// Comm 1 has no two-stop-bit framing ("8/N/2Stop").
int commOneDataParity(const RuleContext&, double candidate, int) { return verdict(option(candidate) == 6); }
int controlNeedsHost(const RuleContext& c, double candidate, int port)
{
    // controlNeedsHost and controlNeedsPrinter are the mirror of functionMatchesControl, judged
    // from the control side against the port's stored function.
    return verdict(oneOf(option(candidate), {kPollAndProgram, kHostControl}) && !isHostFunction(portFunction(c, port)));
}
int controlNeedsPrinter(const RuleContext& c, double candidate, int port)
{
    return verdict(oneOf(option(candidate), {kPtbFx, kPtbLq}) && !isPrinterFunction(portFunction(c, port)));
}
int sharedPrinterProtocol(const RuleContext& c, double candidate, int port)
{
    // A port with the shared printer function must use one of the two printer protocols.
    return verdict(portFunction(c, port) == kSharedPrinter && !oneOf(option(candidate), {kPtbFx, kPtbLq}));
}

int injectorTypeOutputs(const RuleContext& c, double candidate, int injector)
{
    const int type = option(candidate);
    const bool pistonOutput = outputAssigned(c, kPistonInjector1 + injector);
    const bool feedbackInput = inputAssigned(c, kPistonFeedback1 + injector);
    const bool piston = type == kPiston || type == kFeedbackPiston;
    // A piston type and a piston output for this injector must come together, and a feedback input
    // demands the feedback type. A metered injector 0 also needs the metered output.
    if (piston != pistonOutput || (feedbackInput && type != kFeedbackPiston))
        return kRuleRefused;
    return verdict(type == kMetered && injector == 0 && !outputAssigned(c, kMeteredInjector1));
}
int injectorAddress(const RuleContext& c, double candidate, int injector)
{
    // A smart injector needs its address code, 841 + injector, to be non-zero.
    return verdict(isSmartType(option(candidate)) && c.system(841 + injector) == 0.0);
}
int meteredInjectorPulse(const RuleContext& c, double candidate, int)
{
    return verdict(option(candidate) == kMetered && option(c.system(303)) == 1);
}
int notMeteredType(const RuleContext&, double candidate, int) { return verdict(option(candidate) == kMetered); }
int smartInjectorPort(const RuleContext& c, double candidate, int)
{
    return verdict(isSmartType(option(candidate)) && !anyPort(c, kSmartInject));
}
int securityLevelValid(const RuleContext&, double candidate, int)
{
    // Levels 1 to 3 pass, and 0 is out of range.
    return verdict(option(candidate) < 1 || option(candidate) > 3, kRuleOutOfRange);
}
// "Comm Link Programming" (725) gives the comm link a level of its own.
int securityLevelOwnInput(const RuleContext& c, double candidate, int)
{
    // A non-zero level may not equal the one in code 725.
    return verdict(option(candidate) != 0 && option(candidate) == option(c.system(725)));
}
int injectorAddressUnique(const RuleContext& c, double candidate, int injector)
{
    if (candidate == 0.0)
        return kRuleAccepted;
    for (int other = 0; other < kInjectorCount; ++other) {
        // The address is compared only with other injectors of a smart type, so addresses left on
        // non-smart injectors do not count.
        if (other != injector && isSmartType(injectorType(c, other)) && c.system(841 + other) == candidate)
            return kRuleRefused;
    }
    return kRuleAccepted;
}

int ipAddressLastOctet(const RuleContext& c, double candidate, int)
{
    // The check runs only when some port is a terminal or minicomputer host. The candidate is read
    // as a 32-bit number whose low byte must be non-zero; for example, 256 is refused.
    const bool host = otherPorts(c, -1, [](int f) { return f == kTermHost || f == kMinicompHost; }) > 0;
    const auto address = static_cast<std::uint32_t>(std::llround(candidate));
    return verdict(host && (address & 0xFFu) == 0);
}
int sequenceNeedsMassMeter(const RuleContext& c, double candidate, int)
{
    // A non-zero sequence needs code 361 to be non-zero.
    return verdict(candidate != 0.0 && option(c.system(361)) == 0);
}

// --- text and date rules ---------------------------------------------------

int printTimeRule(std::string_view text)
{
    const auto digit = [&text](std::size_t at) { return std::isdigit(static_cast<unsigned char>(text[at])) != 0; };
    // The text must be exactly six characters in the form HH:MMx, such as "07:30P".
    if (text.size() != 6 || !digit(0) || !digit(1) || text[2] != ':' || !digit(3) || !digit(4))
        return kRuleOutOfRange;
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[5])));
    if (minutes >= 60)
        return kRuleOutOfRange;
    // A and P mean 12-hour time, with hours 1 to 12; M means 24-hour time, with hours 0 to 23. So
    // "13:00P" is out of range and "13:00M" passes. Any other last letter is out of range.
    if (kind == 'A' || kind == 'P')
        return verdict(hours < 1 || hours > 12, kRuleOutOfRange);
    if (kind == 'M')
        return verdict(hours >= 24, kRuleOutOfRange);
    return kRuleOutOfRange;
}

int summaryPrintTimeFormat(const RuleContext&, const RuleValue& candidate, int, int)
{
    // The candidate is read as text through ruleText, and the context, arm and instance are
    // ignored.
    return printTimeRule(ruleText(candidate));
}

int fullYear(int year)
{
    // Two-digit years pivot at 69: 68 becomes 2068 and 69 becomes 1969. Other values pass
    // unchanged.
    if (year >= 0 && year < 69)
        return 2000 + year;
    if (year >= 69 && year < 100)
        return 1900 + year;
    return year;
}

int yearRule(int year)
{
    const int full = fullYear(year);
    // Full years from 1970 to 2037 inclusive pass.
    return verdict(full < 1970 || full > 2037, kRuleOutOfRange);
}

int monthRule(int month) { return verdict(month < 1 || month > 12, kRuleOutOfRange); }

int dayOfMonthRule(int day, int month, int year)
{
    // A bad month makes the day out of range before the day itself is looked at.
    if (monthRule(month) != kRuleAccepted)
        return kRuleOutOfRange;
    int length = 31;
    // February uses a plain every-fourth-year leap test on the full year, so year 0 becomes 2000
    // and gets 29 days.
    if (month == 4 || month == 6 || month == 9 || month == 11)
        length = 30;
    else if (month == 2)
        length = fullYear(year) % 4 == 0 ? 29 : 28;
    return verdict(day < 1 || day > length, kRuleOutOfRange);
}

} // namespace rt::catalog::rules
