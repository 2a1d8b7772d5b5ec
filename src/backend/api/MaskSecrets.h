/// Makes a server's reply fit for the log or a dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Replaces with "***" the text of every JSON member whose key ends in "token" or "secret", and each of `known`
/// wherever it stands, since a server may quote what it refused. The text need not be valid JSON.
std::string MaskSecrets(std::string_view text, const std::vector<std::string>& known = {});
