#pragma once

// LASTWALL_FOR_EACH(M, data, a, b, c) expands to M(data, a) M(data, b) M(data, c). The rescans
// allow a few hundred arguments, far more than the widest saved record has fields.
#define LASTWALL_PARENS ()
#define LASTWALL_EXPAND(...) \
    LASTWALL_EXPAND4(LASTWALL_EXPAND4(LASTWALL_EXPAND4(LASTWALL_EXPAND4(__VA_ARGS__))))
#define LASTWALL_EXPAND4(...) \
    LASTWALL_EXPAND3(LASTWALL_EXPAND3(LASTWALL_EXPAND3(LASTWALL_EXPAND3(__VA_ARGS__))))
#define LASTWALL_EXPAND3(...) \
    LASTWALL_EXPAND2(LASTWALL_EXPAND2(LASTWALL_EXPAND2(LASTWALL_EXPAND2(__VA_ARGS__))))
#define LASTWALL_EXPAND2(...) \
    LASTWALL_EXPAND1(LASTWALL_EXPAND1(LASTWALL_EXPAND1(LASTWALL_EXPAND1(__VA_ARGS__))))
#define LASTWALL_EXPAND1(...) __VA_ARGS__

#define LASTWALL_FOR_EACH(macro, data, ...) \
    __VA_OPT__(LASTWALL_EXPAND(LASTWALL_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define LASTWALL_FOR_EACH_STEP(macro, data, first, ...) \
    macro(data, first) __VA_OPT__(LASTWALL_FOR_EACH_AGAIN LASTWALL_PARENS(macro, data, __VA_ARGS__))
#define LASTWALL_FOR_EACH_AGAIN() LASTWALL_FOR_EACH_STEP
