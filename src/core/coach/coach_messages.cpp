/*
 * Holds the Czech source wording of the coach's messages and hands it out as one table keyed by
 * CoachMsg. coach_rules.cpp takes its findings and the reasons of its proposals from here;
 * coach_text.cpp takes the column titles, the verdict words and the report's lines. Callers fill
 * %1, %2 and so on by position from a list of ready-made strings, so a text and the argument list
 * at its call have to change together. The QT_TRANSLATE_NOOP mark leaves the text as it is and
 * only lets Qt's tools collect it for translation.
 */
#include "core/coach/coach_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Values arrive without a unit, so the percent sign after a placeholder is part of the text: a
// share of 0.62 is passed as "62" and "%2 %" reads "62 %". The %5 of SuggestionLine takes a whole
// sentence, already built from HeldAtMax or HeldAtMin. Columns is one string of twelve titles
// parted by '|'. A translation has to keep the eleven bars and the order, because coachRegionCells
// returns its twelve cells in that order and addDriveSummary picks titles by their index.
const MessageEntry<CoachMsg> kMessages[] = {
    {CoachMsg::HeldAtMax,
     QT_TRANSLATE_NOOP("Msg",
                       "%1: krokový motor stál %2 % času na MAX (%3) a směs byla %4 % času chudá; "
                       "ŘJ ji nemohla obohatit.")},
    {CoachMsg::HeldAtMin,
     QT_TRANSLATE_NOOP("Msg",
                       "%1: krokový motor stál %2 % času na MIN (%3) a směs byla %4 % času bohatá; "
                       "ŘJ ji nemohla ochudit.")},
    {CoachMsg::TooLittle,
     QT_TRANSLATE_NOOP(
         "Msg",
         "%1: čistá jízda tu trvala jen %2 s, k závěru je potřeba aspoň %3 s (bez zahřívání, "
         "brzdění motorem, obohacení po sešlápnutí plynu, testu emulace a mezer mezi snímky).")},
    {CoachMsg::ProbeSilent,
     QT_TRANSLATE_NOOP("Msg",
                       "Sonda %1 s nepřekročila práh, ač se krokový motor pohnul o %2 "
                       "v %3 oblastech: zkontrolujte sondu, její zapojení a nastavení typu sondy. "
                       "Žádný registr se nenavrhuje.")},
    {CoachMsg::UpsideDown,
     QT_TRANSLATE_NOOP("Msg",
                       "%1: MIN (%2) je nad MAX (%3), meze jsou obráceně. Pro tuto oblast se nic "
                       "nenavrhuje; opravte nejprve meze.")},
    {CoachMsg::ProbeHeldEverywhere,
     QT_TRANSLATE_NOOP("Msg",
                       "Sonda nikde nepřekračuje práh a krokový motor stojí na mezi v %1 oblastech: "
                       "zkontrolujte zapojení sondy a nastavení typu sondy. Žádný registr se nenavrhuje.")},
    {CoachMsg::LimitAtEnd,
     QT_TRANSLATE_NOOP("Msg",
                       "%1: %2 je už na %3 a dál nejde; příčina není v mezi (zkontrolujte tlak plynu, "
                       "vstřikovače a sondu).")},
    {CoachMsg::TooFewFrames,
     QT_TRANSLATE_NOOP(
         "Msg", "%1: jen %2 čistých snímků, k závěru je potřeba aspoň %3 (snímky jdou příliš řídce).")},
    {CoachMsg::DriveEventRegion,
     QT_TRANSLATE_NOOP("Msg", "%1 %2 s: %3, bohatá %4 %, chudá %5 %, přechodů/s %6, na mezi %7 %")},
    {CoachMsg::BeforeAfterTitle, QT_TRANSLATE_NOOP("Msg", "Před poslední změnou mezí a po ní:")},
    {CoachMsg::BeforeAfterLine,
     QT_TRANSLATE_NOOP("Msg",
                       "%1: bohatá %2 → %3 %, chudá %4 → %5 %, přechodů/s %6 → %7, na mezi %8 → %9 %")},
    {CoachMsg::GuideIdle, QT_TRANSLATE_NOOP("Msg", "držte volnoběh ještě %1 s")},
    {CoachMsg::GuideSmallLoad, QT_TRANSLATE_NOOP("Msg", "jeďte s malým zatížením ještě %1 s")},
    {CoachMsg::GuideLargeLoad,
     QT_TRANSLATE_NOOP("Msg", "zrychlete do velkého zatížení a držte ho ještě %1 s")},
    {CoachMsg::GuideMaximum, QT_TRANSLATE_NOOP("Msg", "plný plyn ještě %1 s, kde je to bezpečné")},
    {CoachMsg::GuideJudged, QT_TRANSLATE_NOOP("Msg", "vyhodnoceno")},
    {CoachMsg::GuideFixLimits, QT_TRANSLATE_NOOP("Msg", "nejprve opravte obrácené meze")},
    {CoachMsg::GuideCheckProbe, QT_TRANSLATE_NOOP("Msg", "nejprve zkontrolujte sondu")},
    {CoachMsg::JudgedRegions, QT_TRANSLATE_NOOP("Msg", "Vyhodnocené oblasti: %1.")},
    {CoachMsg::NoRegionJudged,
     QT_TRANSLATE_NOOP("Msg", "Žádná oblast nebyla projeta dost dlouho, aby byla vyhodnocena.")},
    {CoachMsg::Columns,
     QT_TRANSLATE_NOOP("Msg",
                       "oblast|s|z toho čistých s|návštěv|bohatá %|chudá %|přechodů/s|nejdéle bez přechodu s|"
                       "poloha min/med/max|na MAX %|na MIN %|závěr")},
    {CoachMsg::VerdictTooLittle, QT_TRANSLATE_NOOP("Msg", "málo dat")},
    {CoachMsg::VerdictHealthy, QT_TRANSLATE_NOOP("Msg", "v pořádku")},
    {CoachMsg::VerdictAtMax, QT_TRANSLATE_NOOP("Msg", "drží na MAX")},
    {CoachMsg::VerdictAtMin, QT_TRANSLATE_NOOP("Msg", "drží na MIN")},
    {CoachMsg::VerdictUpsideDown, QT_TRANSLATE_NOOP("Msg", "meze obráceně")},
    {CoachMsg::SuggestionLine, QT_TRANSLATE_NOOP("Msg", "Návrh: %1 (%2) %3 → %4. %5")},
    {CoachMsg::Title, QT_TRANSLATE_NOOP("Msg", "Vyhodnocení jízdy")},
    {CoachMsg::EmulationCodes, QT_TRANSLATE_NOOP("Msg", "Test emulace během jízdy: %1.")},
};
}  // namespace

// The parameter has no name because just its type matters: it selects this overload, and each
// CoachMsg value gets the same table. The span points into the static array, so nothing is copied
// and it stays valid while the program runs.
std::span<const MessageEntry<CoachMsg>> messageTable(CoachMsg) { return kMessages; }

}  // namespace dravo
