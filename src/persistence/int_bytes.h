// The integer codec every save and settings file is written in: fixed-width fields, most significant byte first.
#pragma once

#include "persistence/untraced_loop.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

/// Writes min(width, 8) bytes of value at the stream's position; nothing when width <= 0. Each byte is the low 8
/// bits of the truncated quotient by 256^k, and the remainder carries on with the sign of value, so a negative value
/// does not round-trip (-1 in 2 bytes is 00 FF): store negative numbers as a sign byte and a magnitude. A null
/// stream (a file that did not open) takes nothing.
void WriteIntBytes(int64_t value, int width, std::FILE* file);

/// Reads min(width, 8) bytes as an unsigned big-endian number; 0 when width <= 0. A byte past the end of the stream
/// counts as -1, so a field read wholly past the end is -(256^width - 1) / 255 (1 byte -1, 2 bytes -257). Eight
/// bytes from 80 upwards wrap to negative values. A null stream reads like an empty one, so a missing file reads as
/// all bytes missing instead of crashing.
int64_t ReadIntBytes(int width, std::FILE* file);

/// ReadIntBytes on a file already read into memory: the field at `at`, which moves past it (also past the end).
int64_t DecodeIntBytes(std::span<const unsigned char> bytes, size_t& at, int width);
/// DecodeIntBytes of every field of a run held whole in `bytes` (values.size() fields of `width` bytes, width 1 to 8).
UNTRACED_LOOP void DecodeIntRun(std::span<const unsigned char> bytes, int width, std::span<int64_t> values);
