#include "framework/Tools/CryptoTool.h"

#include "framework/Tools/CryptoError.h"
#include "framework/Tools/CryptoToolInternal.h"

#include <optional>

namespace VxCore::Tools {
namespace {
std::optional<CipherParameters> g_parameters;
} // namespace

std::string CryptoTool::Encrypt(std::string_view value) { return CryptoToolInternal::Encrypt(value, Parameters()); }

std::string CryptoTool::Decrypt(std::string_view value) { return CryptoToolInternal::Decrypt(value, Parameters()); }

const CipherParameters& CryptoTool::Parameters() {
    if (!g_parameters) throw CryptoError("cache cipher settings are not set");
    return *g_parameters;
}

void CryptoTool::SetParameters(CipherParameters parameters) { g_parameters = std::move(parameters); }

void CryptoTool::ResetParameters() { g_parameters.reset(); }

} // namespace VxCore::Tools
