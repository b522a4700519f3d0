#pragma once

#include <span>
#include <string_view>

namespace vantrel {

class Dialogs;

// A field help text or packaging reference note of the Help and Special
// menus, shown as a plain message box (OK only, no icon).
struct ReferenceMessage {
    std::string_view item; // the menu item that shows it
    std::string_view text;
    std::string_view title;
};

// All eighteen, in menu order.
std::span<const ReferenceMessage> ReferenceMessages();

void ShowReferenceMessage(Dialogs& dialogs, const ReferenceMessage& message);

} // namespace vantrel
