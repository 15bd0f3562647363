#pragma once
// The page needs no network: a content rule list that blocks every subresource load except those of
// the page's own origin and of the page's own generated content (blob: and data: addresses).
#include <string>
#include <string_view>

namespace meridex {

// Rules in the web view's content-blocker JSON format: block every subresource, then let loads of
// `pageOrigin` (and its WebSocket form, which a development server's reload channel uses),
// blob: and data: through.
std::string closedNetworkRules(std::string_view pageOrigin);

}  // namespace meridex
