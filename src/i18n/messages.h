#pragma once

#include <cstddef>
#include <string>

namespace primitiva {

// Lines of the message table by what they say (the line numbers of land/meldungen.txt.*).
namespace Msg {
enum : std::size_t {
    FrequencyTitle = 0,           // "Häufigkeit der gezogenen Zahlen"
    Draws = 1,                    // "Ziehungen"
    MeanRowSum = 2,               // "Mittlere Quersumme"
    ReintegroFrequencyTitle = 3,  // "Häufigkeit der Reintegro-Ziffern"
    SearchTitle = 4,              // "Suche in den Ziehungen"
    MinimumHitsQuestion = 5,      // "Ab wie vielen Richtigen soll ein Treffer gemeldet werden?"
    HitInDrawOf = 6,              // "Treffer in der Ziehung vom "
    SearchOnQuestion = 7,         // "Weitersuchen?"
    HitFound = 8,                 // "Treffer gefunden"
    Pairs = 9,                    // "Paare"
    Total = 10,                   // "insgesamt"
    Triples = 11,                 // "Dreier"
    SlipNumber = 12,              // "Losnummer"
    RowSumDistributionTitle = 13, // "Verteilung der Quersummen"
    RowSumMean = 14,              // "Mittlere Quersumme" of the row-sum diagram
    Quadruples = 15,              // "Vierer"
    StopCaption = 16,             // "&Stopp"
    NumberPool = 17,              // "Zahlenpool:"
    PoolPairs = 18,               // "Paare"
    PoolTriples = 19,             // "Dreier"
    PoolQuadruples = 20,          // "Vierer"
    PoolOverdue = 21,             // "Ausstehende Zahlen"
    PoolNeighbours = 22,          // "Nachbarzahlen der letzten Ziehung"
    TipsBeingComputed = 23,       // "Die Tipps werden berechnet ..."
    Tip = 24,                     // "Tipp"
    NotAllTipsComputed = 25,      // not every row could be computed
    ComputationDone = 26,         // "Berechnung beendet."
    PoolTooSmall = 27,            // the pool holds fewer than six numbers
    OverdueTitle = 28,            // "Ausstehende Zahlen: Ziehungen seit dem letzten Erscheinen"
    TipDistributionTitle = 29,    // "Verteilung der Zahlen auf dem Tippschein"
    LuckyNumber = 30,             // "Glückszahl"
    LuckyNumberQuestion = 31,     // "Glückszahl für den Zufallsgenerator:"
    LuckyNumberSet = 32,          // "Glückszahl gesetzt:"
    ParameterAnalysisTitle = 33,  // first line of the parameter report
    AnalysisAborted = 34,         // bad lucky number or failed analysis
    NumberChoiceTitle = 36,       // "Welche Zahlen für die Berechnung"
    ReintegroOverdueTitle = 38,   // "Ausstehende Reintegro-Ziffern: ..."
    RepeatThresholdQuestion = 39, // "Ab wie vielen Richtigen soll nachgefragt werden? (7 = nie)"
    RepeatEarlierDraws = 40,      // "Vergleich mit früheren Ziehungen (Richtige => Anzahl)"
    RepeatNextDraw = 41,          // "Vergleich mit der nächsten Ziehung"
    RepeatSecondNextDraw = 42,    // "Vergleich mit der übernächsten Ziehung"
    RepeatThirdNextDraw = 43,     // "Vergleich mit der drittnächsten Ziehung"
    PrimesPerDraw = 44,           // "Primzahlen je Ziehung:"
    PrimesShare = 45,             // "der gezogenen Zahlen sind Primzahlen"
    OddPerDraw = 46,              // "Ungerade Zahlen je Ziehung:"
    OddShare = 47,                // "der gezogenen Zahlen sind ungerade"
    EvenPerDraw = 48,             // "Gerade Zahlen je Ziehung:"
    EvenShare = 49,               // "der gezogenen Zahlen sind gerade"
    ClearTipsQuestion = 50,       // "Sollen alle nicht gesperrten Tipps gelöscht werden?"
    ClearTipsTitle = 51,          // "Tipps löschen"
    EnterSlipNumber = 54,         // "Losnummer eingeben"
    ImportAddedPrefix = 56,       // "Neue Ziehungen:" «n»
    ImportKeptPrefix = 57,        // "bereits vorhanden:" «n»
    ResultsFileType = 58,         // file-dialog filter name
    RebuildKeepsBackup = 60,      // rebuild question: «backup» is replaced by the backup's name
    NoGateway = 61,               // no address of the submission gateway
    HistoryBusy = 62,             // another writer holds the history's lock
    DamagedRecordsSkipped = 63,   // «n» [63] «positions»
    HistoryUnchanged = 64,        // after a failed rebuild
    AnswerLinesIgnored = 65,      // «n» [65] «date»
    NoRequestAnswered = 66,       // the update sent requests and none was answered
    BackupKeptAs = 67,            // [67] «backup»
    FeedRefused = 68,             // the results feed refused: import results files instead
    FeedDrawDiffers = 69,         // [69] «date»: a fetched draw differs from the stored one
    NoUpdateSource = 70,          // neither a draw-data server nor a results feed is set
    NoPrizeTable = 71,            // [71] «date»: no prize table stored for that draw
    PrizeTablesStored = 72,       // [72] «n»: prize tables fetched by "Gewinnquoten holen"
    WinsWithoutPrizeTable = 73,   // [73] «n»: wins of the balance at draws without a stored prize table
    BetPriceNotAnAmount = 74,     // [74] "«text»": the bet price (Einsatz) is no amount
    DeleteDrawQuestion = 75,      // title, and [75]\n«draw text»: before "Löschen" deletes the shown draw
    SearchFoundNothing = 76,      // [76] «minimum»: the history search found no row with that many hits
    AnalysisStopped = 77,         // [77] «steps»: an analysis was stopped; no report written
    FileNotOpened = 78,           // [78] «path»: no program opened a report, the manual or a link
    FileFolder = 79,              // [79] «folder»: where that file lies
    CountAxisTitle = 80,          // value-axis title of the diagrams that count
    OverdueAxisTitle = 81,        // value-axis title of the overdue diagrams
};
} // namespace Msg

// Replaces the placeholder «backup» of a message line by `name`.
inline std::string withBackupName(std::string line, const std::string& name)
{
    static constexpr char placeholder[] = "\xC2\xAB"
                                          "backup"
                                          "\xC2\xBB";
    const auto at = line.find(placeholder);
    if (at != std::string::npos)
        line.replace(at, sizeof placeholder - 1, name);
    return line;
}

} // namespace primitiva
