/*
 * Pairs each LinkMsg with its Czech source text and hands the table out as a span.
 * QT_TRANSLATE_NOOP only marks a literal for extraction and leaves it unchanged, so the rows hold
 * untranslated text, which is also the catalogue key: rewording one orphans its translations.
 */
#include "core/link/link_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// A new LinkMsg needs its row added by hand, as the array takes its length from the rows.
// WriteFailed and PortFailure are lower-case without a full stop, so they fit as a cause: PortLost
// with COM3 and WriteFailed begins "Port COM3 ztracen: zápis na port selhal." In StatusLineLosses
// the last % is literal: 3 gives "3 %".
const MessageEntry<LinkMsg> kMessages[] = {
    {LinkMsg::SendsVerified, QT_TRANSLATE_NOOP("Msg", "Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).")},
    {LinkMsg::SendsDiffer,
     QT_TRANSLATE_NOOP(
         "Msg", "ŘJ nedrží všechny odeslané hodnoty:\n\n%1\nNa obrazovce jsou nyní hodnoty, které ŘJ drží.")},
    {LinkMsg::NoAnswerRegisters,
     QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.")},
    {LinkMsg::NoAnswerDiagnostics,
     QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.")},
    {LinkMsg::NoAgreementRegisters,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.")},
    {LinkMsg::NoAgreementDiagnostics,
     QT_TRANSLATE_NOOP("Msg",
                       "Diagnostika přečtená z ŘJ se třikrát neshodla (rušení "
                       "na vedení?). Údaje na obrazovce se nezměnily.")},
    {LinkMsg::WriteFailed, QT_TRANSLATE_NOOP("Msg", "zápis na port selhal")},
    {LinkMsg::PortFailure, QT_TRANSLATE_NOOP("Msg", "chyba sériového portu")},
    {LinkMsg::StatusConnected, QT_TRANSLATE_NOOP("Msg", "%1: připojeno, %2")},
    {LinkMsg::StatusLineLosses, QT_TRANSLATE_NOOP("Msg", ", ztráty na lince %1 %")},
    {LinkMsg::StatusIdle, QT_TRANSLATE_NOOP("Msg", "%1: připojeno, dotazování vypnuto")},
    {LinkMsg::StatusNotAnswering, QT_TRANSLATE_NOOP("Msg", "%1: ŘJ neodpovídá")},
    {LinkMsg::StatusReconnecting, QT_TRANSLATE_NOOP("Msg", "%1: port ztracen, obnovuji spojení…")},
    {LinkMsg::StatusCannotOpen, QT_TRANSLATE_NOOP("Msg", "%1: port nelze otevřít (%2)")},
    {LinkMsg::PortLost, QT_TRANSLATE_NOOP("Msg", "Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.")},
    {LinkMsg::PortBack, QT_TRANSLATE_NOOP("Msg", "Spojení na %1 obnoveno.")},
    {LinkMsg::CommandNoLink,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; "
         "zopakujte ho, až bude spojení obnoveno.")},
};
}  // namespace

// The argument's value is ignored; its type alone picks this overload. The span stays valid
// because kMessages has static storage.
std::span<const MessageEntry<LinkMsg>> messageTable(LinkMsg) { return kMessages; }

}  // namespace dravo
