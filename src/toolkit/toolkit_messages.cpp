/*
 * Ties the toolkit's messages to their Czech source texts, marked for translation but not
 * translated here; messageTable's unnamed argument selects the table by type alone.
 */
#include "toolkit/toolkit_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
const MessageEntry<ToolkitMsg> kMessages[] = {
    {ToolkitMsg::EscapedException, QT_TRANSLATE_NOOP("Msg", "Neočekávaná chyba: %1\nProgram pracuje dál.")},
    {ToolkitMsg::UnknownException, QT_TRANSLATE_NOOP("Msg", "neznámá výjimka")},
};
}  // namespace

std::span<const MessageEntry<ToolkitMsg>> messageTable(ToolkitMsg) { return kMessages; }

}  // namespace dravo
