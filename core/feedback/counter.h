#pragma once

#include <cmath>
#include <concepts>
#include <string>
#include <type_traits>

#include "engine/engine.h"

namespace lastwall {

// A label a count-up can drive (engine::Text and the like): a component, which hosts the
// counting routine, with a text.
template <class L>
concept CounterLabel = std::derived_from<L, engine::Component> &&
    requires(L& label, std::string text) {
    label.SetText(std::move(text));
};

// The game's number texts: "{0:n0}" (grouped whole numbers) everywhere, and a short form with
// magnitude letters for the room mode's health labels; plus labels that count from one value to
// another over a time.
class Counter {
public:
    // Grouped, no decimals: 1234567 gives "1,234,567"; fractions round half away from zero.
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string NumFormatStr(T str) {
        if constexpr (std::is_integral_v<T>)
            return FormatWhole(static_cast<long long>(str));
        else
            return FormatWhole(static_cast<double>(str));
    }

    // At most about maxDigits characters and a letter per power of 1000 from 100000 on:
    // 99999, 100.0K, 1.235M, 45.00B (and "1000.K" for 999999, where the cut falls after the
    // rounding carry).
    static std::string FormatNumber(double number, int maxDigits);
    // The same from a threshold of the caller's; numbers below 1000 never take a letter.
    static std::string FormatNumber(double number, int maxDigits, double shortFormFrom);
    // The letters of a power of 1000: 0 K, 4 Q, 5 d, 27 z, 28 KK, 29 KM.
    static std::string GetAlphabetSuffix(int index);

    // Counts the label from start to final over timeToCount seconds of scaled time in "{0:n0}"
    // form. An inactive label, or a time of 0 or less, shows the final value at once.
    template <CounterLabel L>
    static void IncrementCounter(L* counterText, float startCounterValue, float finalCounterValue,
                                 float timeToCount) {
        Increment(counterText, startCounterValue, finalCounterValue, timeToCount, kWhole);
    }
    // The same in the short form with 5 digits.
    template <CounterLabel L>
    static void IncrementCounterAlphabet(L* counterText, float startCounterValue,
                                         float finalCounterValue, float timeToCount) {
        Increment(counterText, startCounterValue, finalCounterValue, timeToCount, kAlphabet);
    }

    template <CounterLabel L>
    static engine::Routine CountRoutine(L* counterText, float step, float startCounterValue,
                                        float finalCounterValue) {
        return Count(counterText, step, startCounterValue, finalCounterValue, kWhole);
    }
    template <CounterLabel L>
    static engine::Routine CountRoutineAlphabet(L* counterText, float step, float startCounterValue,
                                                float finalCounterValue) {
        return Count(counterText, step, startCounterValue, finalCounterValue, kAlphabet);
    }

private:
    // How one kind of count writes its values.
    struct Style {
        std::string (*running)(float value);  // the value while counting, rounded down
        std::string (*final)(float value);
    };
    static const Style kWhole;
    static const Style kAlphabet;

    static std::string FormatWhole(long long value);
    static std::string FormatWhole(double value);
    static void LogStart(float startCounterValue, float finalCounterValue);

    template <CounterLabel L>
    static void Increment(L* counterText, float start, float final, float time,
                          const Style& style) {
        if (!counterText) {
            engine::Log::Error("Counter: no label to count on");
            return;
        }
        if (!counterText->isActiveAndEnabled() || time <= 0) {
            counterText->SetText(style.final(final));
            return;
        }
        counterText->StartCoroutine(
            Count(counterText, std::abs(final - start) / time, start, final, style));
    }

    // The last increment may overshoot the final value; that value shows for one frame before
    // the final one.
    template <CounterLabel L>
    static engine::Routine Count(L* counterText, float step, float start, float final,
                                 const Style& style) {
        float value = start;
        LogStart(start, final);
        const float direction = start < final ? 1.0f : -1.0f;
        while (value * direction < final * direction) {
            value += step * direction * engine::Time::deltaTime();
            counterText->SetText(style.running(value));
            co_await engine::NextFrame{};
        }
        counterText->SetText(style.final(final));
    }
};

}  // namespace lastwall
