// The file-layer tests' temporary folder and raw file access: the shared test helpers.
#pragma once

#include "tests/support/temp_folder.hpp"

namespace eng::data_test {
using testsupport::readRaw;
using testsupport::TempFolder;
using testsupport::writeRaw;
} // namespace eng::data_test
