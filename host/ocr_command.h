// The "ocr" command: page images in, their text out.
#pragma once

#include <span>
#include <string>

enum ExitCode { kSuccess = 0, kFailure = 1, kWrongUsage = 2 };

ExitCode RunOcr(std::span<const std::wstring> arguments);
