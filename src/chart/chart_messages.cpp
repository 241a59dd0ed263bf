/*
 * Pairs the chart's message identifiers with their Czech source texts and hands the table out as a
 * span. The array is static, so the span stays valid for the whole run.
 */
#include "chart/chart_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// QT_TRANSLATE_NOOP leaves the literal as it is and merely marks it for the translation tools; the
// text is translated when it is looked up. The numbered places in Cursor follow the order in which
// showCursor passes its values.
const MessageEntry<ChartMsg> kMessages[] = {
    {ChartMsg::Title, QT_TRANSLATE_NOOP("Msg", "Dravo – graf živých hodnot")},
    {ChartMsg::LambdaAxis, QT_TRANSLATE_NOOP("Msg", "lambda [V]")},
    {ChartMsg::TpsAxis, QT_TRANSLATE_NOOP("Msg", "TPS [V]")},
    {ChartMsg::PositionAxis, QT_TRANSLATE_NOOP("Msg", "poloha krokového motoru")},
    {ChartMsg::TimeAxis, QT_TRANSLATE_NOOP("Msg", "čas [s]")},
    {ChartMsg::Threshold, QT_TRANSLATE_NOOP("Msg", "práh")},
    {ChartMsg::Span, QT_TRANSLATE_NOOP("Msg", "Rozsah:")},
    {ChartMsg::Pause, QT_TRANSLATE_NOOP("Msg", "Pozastavit graf")},
    {ChartMsg::Resume, QT_TRANSLATE_NOOP("Msg", "Pokračovat")},
    {ChartMsg::Record, QT_TRANSLATE_NOOP("Msg", "● Nahrávat")},
    {ChartMsg::StopRecord, QT_TRANSLATE_NOOP("Msg", "■ Zastavit záznam")},
    {ChartMsg::Mark, QT_TRANSLATE_NOOP("Msg", "Značka (Ctrl+M)")},
    {ChartMsg::OpenLog, QT_TRANSLATE_NOOP("Msg", "Přehrát záznam…")},
    {ChartMsg::Play, QT_TRANSLATE_NOOP("Msg", "▶ Přehrát")},
    {ChartMsg::PlayPause, QT_TRANSLATE_NOOP("Msg", "❚❚ Pozastavit")},
    {ChartMsg::LeavePlayback, QT_TRANSLATE_NOOP("Msg", "Zpět na živá data")},
    {ChartMsg::Cursor, QT_TRANSLATE_NOOP("Msg", "%1 s:  lambda %2,  TPS %3,  poloha %4,  %5")},
    {ChartMsg::CoachApply, QT_TRANSLATE_NOOP("Msg", "Použít")},
};
}  // namespace

// The argument is unused: its type picks this overload among the messageTable functions.
std::span<const MessageEntry<ChartMsg>> messageTable(ChartMsg) { return kMessages; }

}  // namespace dravo
