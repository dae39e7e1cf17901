#!/bin/sh
# Usage: tools/checks/stored_names.sh [SOURCE-ROOT] (lists them; pipe to wc -l to count).
# Stored key strings outside the settings table (src/common/settingdefs.h/.cpp): code in src/
# (comments removed) that spells a stored setting name in quotes — a name of settingDefs(), or
# the prefix of a numbered family where a stored name is composed ("Chekcbox", "UpDown", "Edit"
# in a settings call). Control object names (make...(parent, "Name"), spinner("Edit37")) are left
# out; the exact-name pattern covers only stored names (Edit37 or Edit80 name controls only).
# The slip's cross names (add("Spiel77Ja", ...) in sliplayout.cpp) name places on the slip.
cd "${1:-.}"
exact='Chekcbox([1-9]|1[0-9]|20|2[2-9]|3[0-5])|UpDown([1-9]|1[0-9]|2[01])|Edit([1-9]|[12][0-9]|3[0-6]|4[3-9]|5[0-4]|5[6-9]|[67][0-9])|Edit([1-9]|1[0-9]|2[0-3])F8|NeuerSchein|height|width|Losnummer|Sprache|TippTop|TippLeft|Land|Spiel77Ja|Super6Ja|GlueckJa|ZWEIPREIS|EINPREIS|ProxyHostEdit|ProxyPortEdit|Browser|URLEdit|DrawServer|GatewayServer|ResultsFeed|ResultsFile|Einsatz|DateTimePicker2|RadioF8|DruckPapier|DruckSchrift|DruckFontColor|DruckFontSize|DruckFontName|TippAbgabe'
grep -rn '' src --include=*.h --include=*.cpp \
  | grep -vE '^src/common/settingdefs\.(h|cpp):' \
  | sed -E 's#//.*$##' \
  | grep -E "\"($exact)\"|\"(Chekcbox|UpDown)\"|\"Edit\".*([Ss]etting|\"F8\")|[Ss]etting.*\"Edit\"" \
  | grep -vE 'make(Label|Edit|Button|FlatButton|CheckBox|DatePicker|Spinner)\(|setObjectName|spin\(p, "Edit|:[0-9]+: *panel, "DateTimePicker2"|^src/printing/sliplayout.cpp:[0-9]+: *add\("'
