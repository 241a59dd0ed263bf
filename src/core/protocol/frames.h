// Wire frames and command codes of the control unit's serial protocol.
// The PC always asks; frames have a start and an end byte and a length known from the request.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dravo {

inline constexpr std::uint8_t SOH = 0x01;
inline constexpr std::uint8_t STX = 0x02;
inline constexpr std::uint8_t ETX = 0x03;

// Byte 1 of a CommandFrame.
inline constexpr std::uint8_t CopyRamToEeprom = 0x04;
inline constexpr std::uint8_t PollLive = 0x0F;
inline constexpr std::uint8_t FactoryReset = 0x50;
inline constexpr std::uint8_t CopyEepromToRam = 0x60;
inline constexpr std::uint8_t EmulateIdle = 0x70;
inline constexpr std::uint8_t EmulateLoad = 0x71;
inline constexpr std::uint8_t ReadDiagnostics = 0x80;
inline constexpr std::uint8_t ClearErrors = 0x90;
inline constexpr std::uint8_t SendRegisters = 0xEE;
inline constexpr std::uint8_t ReadRegisters = 0xFF;

// Byte 1 of the two five-byte write frames.
inline constexpr std::uint8_t WriteRegisterKind = 0xB4;
inline constexpr std::uint8_t WriteServiceKind = 0x14;

inline constexpr std::size_t CommandFrameLength = 3;
inline constexpr std::size_t WriteFrameLength = 5;  // RegisterWriteFrame and ServiceFrame
inline constexpr std::size_t LiveFrameLength = 6;
inline constexpr std::size_t BlockLength = 34;  // RegisterBlock and DiagnosticBlock

using CommandFrame = std::array<std::uint8_t, CommandFrameLength>;
using WriteFrame = std::array<std::uint8_t, WriteFrameLength>;
using RegisterBlockFrame = std::array<std::uint8_t, BlockLength>;
using LiveFrame = std::array<std::uint8_t, 10>;  // a live frame is read into a ten-byte buffer
using DiagnosticBlock = std::array<std::uint8_t, BlockLength>;

// The frames the PC sends, whole.
CommandFrame makeCommandFrame(std::uint8_t code);                                             // 02 code 03
WriteFrame makeRegisterWriteFrame(std::uint8_t address, std::uint8_t value);                  // 02 B4 a v 03
WriteFrame makeServiceFrame(std::uint8_t address, std::uint8_t value);                        // 02 14 a v 03
RegisterBlockFrame makeRegisterBlockFrame(std::span<const std::uint8_t, BlockLength> image);  // 01 .. 03

// Acceptance of a received frame: all bytes arrived and the first and last bytes are right.
bool acceptLiveFrame(std::span<const std::uint8_t> frame, std::size_t bytesRead);
bool acceptRegisterBlock(std::span<const std::uint8_t> block, std::size_t bytesRead);
bool acceptDiagnosticBlock(std::span<const std::uint8_t> block, std::size_t bytesRead);

}  // namespace dravo
