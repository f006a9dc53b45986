#pragma once
// The services tests' temporary folder: the shared test helper.
#include "tests/support/temp_folder.hpp"

namespace services_test {
using testsupport::TempFolder;
} // namespace services_test
