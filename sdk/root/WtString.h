// The web toolkit's string type, as a name only: the SDK's strings refuse to
// convert to it (the conversion throws eNotSupported).
#pragma once

namespace Wt
{
class WString
{
};
} // namespace Wt
