#include "tcap/Is41Parameters.h"

#include "framework/Conversions.h"
#include "tcap/Is41Values.h"

namespace quorvan {

void DecodeIs41Parameter(DecodeContext& ctx, std::string_view type, std::string_view hex) {
    const std::string_view value = TrimText(hex);
    for (const char c : value) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return;
    }
    for (const auto group : {Is41NumberDecoders(), Is41FeatureDecoders(), Is41CodeDecoders()}) {
        for (const auto& d : group) {
            if (d.type != type) continue;
            Is41Value v(ctx, value);
            d.decode(v);
            return;
        }
    }
}

}  // namespace quorvan
