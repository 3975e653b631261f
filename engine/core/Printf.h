// fmt's printf-style formatting (fmt::sprintf) made once for the whole program.
#pragma once

#include <fmt/printf.h>

/// The formatting under fmt::sprintf is one template, some 300 KB of code with the writer of every type and
/// the conversions of floating-point numbers, that each source calling it would otherwise compile for itself
/// (3 s of processor a source under the sanitizers). Declared here as made elsewhere, it is compiled once, in
/// Printf.cpp; every source reads this declaration first, through the precompiled header.
extern template void fmt::detail::vprintf<char, fmt::printf_context>(fmt::detail::buffer<char>& buffer,
                                                                     fmt::basic_string_view<char> format,
                                                                     fmt::printf_args args);
