/*
 * Gives the linker the one definition that callers rely on under the header's extern declaration.
 */
#include "engine/core/Printf.h"

template void fmt::detail::vprintf<char, fmt::printf_context>(fmt::detail::buffer<char>& buffer,
                                                              fmt::basic_string_view<char> format,
                                                              fmt::printf_args args);
