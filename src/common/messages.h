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
    ConnectionRefused = 82,       // network: the connection was refused; %1 the server (host:port) or line 90
    HostNotFound = 83,            // network: a host name is unknown; %1 the server, %2 the host name
    ConnectionClosed = 84,        // network: the peer closed the connection early; %1 the server
    NoAnswerWithin = 85,          // network: time-out; %1 the server, %2 the time ("30 s")
    NoSecureConnection = 86,      // network: TLS failed; %1 the server, %2 Qt's reason
    ProxyNeedsLogin = 87,         // network: the proxy wants a login; %1 host:port
    NoValidHttpAnswer = 88,       // network: protocol error; %1 the server, %2 Qt's reason
    RequestFailed = 89,           // network: any other failure; %1 the server, %2 Qt's reason
    ViaProxy = 90,                // names the proxy in the network lines; %1 host:port
    NoCompleteAnswerWithin = 91,  // network: the whole answer took too long; %1 the server, %2 the time
    AnswerTooLarge = 92,          // network: the answer exceeds the size limit; %1 the server, %2 the limit
    RequestStopped = 93,          // network: the user stopped the request
    ProxyHostInvalid = 94,        // the proxy host setting is malformed; %1 the quoted text
    ProxyPortInvalid = 95,        // the proxy port setting is malformed; %1 the quoted text
    AddressNotSet =
        96, // a server address is empty; %1 the server's name (line 103 to line 105), %2 the setting
    AddressUnusable = 97, // a server address is refused; %1 the quoted address, %2 the server's name, %3 the
                          // setting, %4 the reason (line 98 to line 102)
    AddressNotHttp = 98,  // reason for line 97
    AddressNoHost = 99,   // reason for line 97
    AddressWithLogin = 100,    // reason for line 97
    AddressWithQuery = 101,    // reason for line 97
    AddressWithFragment = 102, // reason for line 97
    DrawServerName = 103,      // name of the draw-data server in line 96 and line 97
    GatewayName = 104,         // name of the submission gateway in line 96 and line 97
    ResultsFeedName = 105,     // name of the results feed in line 96 and line 97
    FeedNotJson = 106,         // results feed: the answer is no JSON; %1 the parser's reason
    FeedNotList = 107,         // results feed: the answer is no list
    FeedItemNoDraw = 108,      // results feed: an entry is no object
    FeedDrawIncomplete = 109,  // results feed: an entry lacks a field
    FeedPrizesNoList = 110,    // results feed: the prize table is malformed
    FeedRefusedStatus =
        111,              // results feed: HTTP status other than 200; %1 the code, %2 the quoted status text
    FeedWebPage = 112,    // results feed: HTML answer
    BadCombination = 113, // results feed: a combination is malformed; %1 the quoted text, %2 the reason (line
                          // 114 to line 122)
    CombinationForm = 114,              // reason for line 113
    CombinationNotNumber = 115,         // reason for line 113
    CombinationNoSix = 116,             // reason for line 113
    CombinationNumberRange = 117,       // reason for line 113; %1 the number
    CombinationNumberTwice = 118,       // reason for line 113; %1 the number
    CombinationNoComplementario = 119,  // reason for line 113
    CombinationBadComplementario = 120, // reason for line 113
    CombinationBadReintegro = 121,      // reason for line 113
    CombinationTrailing = 122,          // reason for line 113
    FeedBadDate = 123,                  // results feed: a date is malformed; %1 the quoted text
    FeedDrawAt = 124, // results feed: names a draw in line 125 and line 126 and before a reason; %1 the date
                      // YYYY-MM-DD
    FeedDrawOutside = 125, // results feed: %1 line 124, %2 the days asked for
    FeedDrawTwice = 126,   // results feed: %1 line 124
    FeedPrizeNotNumber =
        127, // results feed: a prize is malformed; %1 amount, %2 winners, %3 category, each quoted
    FeedCategoryTwice = 128,         // results feed: %1 the quoted category
    DrawDateOutside = 129,           // a draw cannot be stored: %1 its date, %2 the first draw's, %3 today's
    DrawNumberOutside = 130,         // a draw cannot be stored: %1 the number
    DrawComplementarioOutside = 131, // a draw cannot be stored: %1 the complementario
    DrawReintegroOutside = 132,      // a draw cannot be stored: %1 the reintegro
    AnswerNotStorable = 133,         // draw update: %1 the date, %2 the reason (line 129 to line 132)
    ValueOutOfRange =
        134, // entering a draw: %1 what (line 137 to line 140), %2 and %3 the limits, %4 the value
    DrawFileHoldsNoDraw = 135, // entering a draw: the file is empty
    DrawDateInvalid = 136,     // entering a draw: the date is no calendar day
    NumberN = 137,             // what for line 134; %1 the position 1 to 6
    TheComplementario = 138,   // what for line 134
    TheReintegro = 139,        // what for line 134
    AnExtraDigit = 140,        // what for line 134
    NotAnInteger = 141,        // a typed text is no integer; %1 the quoted text
    DrawNotStorable = 142,     // entering a draw: %1 the reason (line 129 to line 132)
    CannotOpen = 143,          // file error; %1 the path, %2 the system's reason
    CannotRead = 144,          // file error; %1 the path, %2 the system's reason
    CannotWrite = 145,         // file error; %1 the path, %2 the system's reason
    CannotCreate = 146,        // file error; %1 the path, %2 the system's reason
    CannotClose = 147,         // file error; %1 the path, %2 the system's reason
    CannotReplace = 148,       // file error; %1 the path, %2 the system's reason
    CannotKeepBackup = 149,    // rebuild: the backup fails; %1 the path, %2 the system's reason
    TooManyBackups = 150,      // rebuild: no free backup name; %1 the name
    NotRegularFile = 151, // a path names a folder or device; %1 the path, %2 the kind (line 156 to line 159)
    FileTooLarge = 152, // a file is too large; %1 the path, %2 the kind (line 156 to line 159), %3 the limit
    DrawFileNotRegular = 153,        // the draw file's path names a folder or device; %1 the path
    DrawFileTooLarge = 154,          // the draw file is too large; %1 the path, %2 the limit
    FormerDrawFileKept = 155,        // after a rebuild whose new file may not survive a crash; %1 the backup
    ResultsFileKind = 156,           // kind of file in line 151 and line 152
    PrizeFileKind = 157,             // kind of file in line 151 and line 152
    WeightListKind = 158,            // kind of file in line 151 and line 152
    TipFileKind = 159,               // kind of file in line 151 and line 152
    LineN = 160,                     // a file's line is malformed; %1 the line number, %2 the reason
    CsvExpectedFields = 161,         // results file: reason for line 160
    NumberTwice = 162,            // results file, new draw: reason for line 160 and line 142; %1 the number
    ComplementarioAmongSix = 163, // results file, new draw: reason for line 160 and line 142; %1 the complementario
    CsvDateTwice = 164,              // results file: reason for line 160; %1 the date, %2 the earlier line
    InvalidDate = 165,               // a date is no calendar day; %1 the date
    PrizeLineForm = 166,             // prize file: reason for line 160; %1 the quoted line
    PrizeWholeNumbers = 167,         // prize file: reason for line 160
    PrizeCategoryTwice = 168,        // prize file: reason for line 160; %1 the category, %2 the date
    WeightNotInteger = 169,          // weights: %1 the quoted weight, %2 the number
    WeightLineBreak = 170,           // saving a weight list: %1 the number
    WeightListLineCount = 171,       // loading a weight list: %1 its line count
    WeightListBadLine = 172,         // loading a weight list: %1 the line, %2 the quoted text
    PoolEntriesTooMany = 173,  // generator: the weights are too large; %1 the entries asked for, %2 the limit
    LockedRowNotFilled = 174,  // generator: a locked row is incomplete; %1 the row, %2 the field, %3 its text
    TipFileFieldInvalid = 175, // saving a tip file: %1 the row, %2 the field, %3 the quoted text
    TipTextNotInteger = 176,   // writing the tip text: %1 the quoted field, %2 the row
    SlipValueNotInteger = 177, // slip positioning: %1 the field's caption, %2 its setting, %3 the text
    SlipValueTooLarge = 178,   // slip positioning: %1 the caption, %2 the setting, %3 the value, %4 the limit
    TipFieldNotNumber = 179,   // printing the slip: %1 the field number, %2 its text
    GatewayNoWebAddress = 180, // hand-over: the gateway's answer; %1 the quoted answer
    PortalAddressTooLong = 181, // hand-over: %1 the limit, %2 the length
    SettingsNotWritten = 182,   // the settings file cannot be written; %1 its path
    SettingsNotReadable = 183,  // the settings file cannot be read; %1 its path
    NotSettingsFile = 184,      // the settings file is malformed; %1 its path
    FolderNotCreated = 185,     // the program's folder cannot be made; %1 its path
    PrizesNeedFeed = 186,       // primitiva-cli update --prizes without a results feed
    NoTipFileGiven = 187,       // the window was started with D and no tip file
    CsvFieldNotNumber = 188,    // results file: reason for line 160; %1 what (line 189 to line 191), %2 the
                                // quoted field, %3 and %4 the limits
    WordNumber = 189,           // what for line 188
    WordComplementario = 190,   // what for line 188
    WordReintegro = 191,        // what for line 188
    CsvDateInvalid = 192,       // results file: reason for line 160; %1 the quoted field
    PrizeDateInvalid = 193,     // prize file: reason for line 160; %1 the quoted field
    PrizeCategoryInvalid = 194, // prize file: reason for line 160; %1 the quoted field
    CannotWriteFile = 195,      // a file cannot be written and the system gives no reason; %1 the path
    HistoryCurrent = 196, // the update found no new draw: the history is current
    FeedAnswerText = 197, // results feed: a text answer that is not its no-draw answer; %1 the quoted text
    FeedDrawNoComplementario = 198, // results feed: a draw without complementario was passed over; %1 its date YYYY-MM-DD
    FeedThrottled = 199, // results feed: HTTP 406, the service limits requests
    DrawFileEmpty = 200, // the feed update finds a draw file without a draw; %1 its path
    ResultsFileNoDraw = 201, // a results file holds no draw
    ResultsFileName = 202, // name of the results file address in line 96 and line 97
    DrawsFromResultsFile = 203, // the update stored draws from the results file; %1 their number
    DrawsFromFeed = 204, // the update stored draws from the results feed; %1 their number
    LoadingResultsFile = 205, // the results feed gave no usable answer, the results file is loaded; %1 the feed's error
    PrizeFileUnchanged = 206, // after a failed rebuild from the results feed
    PrizeTablesKept = 207, // after a failed rebuild from the results feed that stored the prize tables
    DrawFileRebuilt = 208, // after a rebuild that replaced the draw file and then failed
    FolderNotWritable = 209, // the data folder cannot be written to; %1 its path
    LockNotCreated = 210, // the lock file cannot be made though the folder is writable; %1 its path
    LockOtherHost = 211, // the lock file was made on another computer; %1 its path, %2 the computer's name
    LockUnreadable = 212, // the lock file is empty or unreadable; %1 its path
    BetPriceTooHigh = 213, // [213] "«text»": the bet price (Einsatz) is above 1,000.00
    BalanceTooLarge = 214, // the balance's sums exceed what can be counted exactly
    ResultsFileRefused = 215, // the results file's server refused it; %1 the HTTP code, %2 the quoted status text
    FairnessFits = 216,         // verdict under a diagram; %1 chi-square, %2 degrees of freedom, %3 p
    FairnessDeparts = 217, // verdict under a diagram, p < 0.01; %1 chi-square, %2 degrees of freedom, %3 p
    OverdueFits = 218,     // verdict under an overdue diagram; %1 p
    OverdueDeparts = 219,  // verdict under an overdue diagram, p < 0.01; %1 p
    FairnessTooFewDraws = 220, // no verdict; %1 the draws taken, %2 the draws needed
    FairnessBandLegend = 221,  // hint of the verdict: what the line and the band show
    OddsOneIn = 222,           // a chance per draw; %1 the N of "1 in N"
    OddsNotWinnable = 223,     // a prize category the sheet cannot win
    SheetOdds = 224,           // under the sheet: the chance of any win per draw; %1 the N of "1 in N"
    SheetHasNoBets = 225,      // under the sheet when no row is a bet
    ExpectedReturn = 226, // "Bilanz": %1 euros back per euro staked, %2 and %3 the first and last prize table
    SameReturnForEverySheet = 227,    // "Bilanz": below line 226
    CategoriesWithoutWinners = 228,   // "Bilanz": %1 the categories without winners in the period
    NoReturnWithoutPrizeTables = 229, // "Bilanz": in place of line 226 when no prize table is stored

    // Systems with a guarantee (wheels).
    WheelNumberCount = 230,      // system: not 7 to 30 numbers; %1 the count chosen
    WheelNumberInvalid = 231,    // system: %1 a number outside 1 to 49
    WheelNumberTwice = 232,      // system: %1 a number given twice
    WheelGuaranteeInvalid = 233, // system: no guarantee 2 <= t <= m <= 6; %1 t, %2 m
    WheelRowLimit = 234,         // system: %1 the row limit asked for, %2 the largest
    WheelNoFreeRows = 235,       // system: every row of the sheet is locked
    WheelProven = 236,           // system: %1 the cases checked
    WheelNotReached = 237,       // system: %1 the share of cases covered ("71,4")
    WheelBound = 238,            // system: %1 the lower bound
    WheelCoverLine = 239,        // coverage cell: %1 m', %2 t', %3 the share
    WheelSearching = 240,        // progress: %1 the row count being tried
    WheelBestSoFar = 241,        // progress: %1 the rows of the smallest system so far
    WheelRowsFound = 242,        // result: %1 the row count
    WheelStopped = 243,          // result: the search was ended before its budget
    WheelTableRow = 244,         // coverage table row header; %1 m'
    WheelTableColumn = 245,      // coverage table column header; %1 t'
    WheelAtBound = 246,          // result: the system has as few rows as the lower bound
    ReplaceDrawQuestion = 247, // manual entry: the date is stored already; %1 the stored draw, %2 the entered draw (each as the draw strip shows it)
    DrawStored = 248, // manual entry: the draw was stored; %1 the draw as the draw strip shows it
    PrimesLegend = 249, // diagram: the legend of the red bars of the primes
    WeightStatus = 250, // number dialog: status line of a number's weight; %1 the number, %2 its weight
    RandomStopCaption = 251, // number dialog: the random button while it draws; %1 the position being drawn
    SlipPrintTitle = 252, // print preview: window title, and the document name a printer or PDF takes
    SavePdfHint = 253, // print preview: the tool button that saves the page as a PDF file
    PrintNowCaption = 254, // print preview: the button that prints the page at once
    SlipPdfName = 255, // print preview: the proposed name of the PDF file, without .pdf
    TipFileFilter = 256, // file dialogs: the filter of tip files
    WeightListFilter = 257, // file dialogs: the filter of weight lists
    FontTitle = 258, // print settings: title of the font dialog
    ColorButtonCaption = 259, // print settings: the font dialog's button that chooses the colour
    ColorTitle = 260, // print settings: title of the colour dialog
    TipFor = 261, // tip text: the banner's words before the weekday and date
    RowButtonName = 262, // tip sheet: the accessible name of a row's button; %1 the row
    AddressFieldNote = 263, // "Internet-Optionen": beside an address field that holds no web address
    PortFieldNote = 264, // "Internet-Optionen": beside a proxy port that is no port
    AmountFieldNote = 265, // "Internet-Optionen": beside a fee or price that is no amount
    HostFieldNote = 266, // "Internet-Optionen": beside a proxy server that is no computer name
    RowSumShort = 267, // draw strip: the short word before the shown draw's row sum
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
