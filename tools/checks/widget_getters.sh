#!/bin/sh
# Usage: tools/checks/widget_getters.sh [SOURCE-ROOT] (lists them; pipe to wc -l to count).
# Public widget getters in src/: member functions in the public part of a class or struct that
# hand out a pointer or reference to a Qt widget, action, timer or layout, or to one of the
# program's widget classes, alone or in a container, and the accessors of the main window's
# page and dialog structs.
cd "${1:-.}"
find src -name '*.h' | sort | while read -r f; do
  awk -v F="$f" '
    /^(class|struct) [A-Za-z_]+[^;]*$/ { inclass=1; pub=($1=="struct"); next }
    /^};/ { inclass=0 }
    !inclass { next }
    /^ *public( slots)?:/ { pub=1; next }
    /^ *(private|protected)( slots)?:/ { pub=0; next }
    /^ *signals:/ { pub=0; next }
    pub && /^ +(const )?([A-Za-z_:]+<)*(Q(Widget|Label|LineEdit|SpinBox|CheckBox|PushButton|ToolButton|RadioButton|GroupBox|ComboBox|DateEdit|TabWidget|ProgressBar|Action|Timer|Menu|Layout|[A-Za-z]*Layout)|[A-Z][A-Za-z]*(Page|Widget|Dialog|Window|Strip|Chart|Bar))\*/ && /[a-z][A-Za-z0-9]*\(/ { print F": "$0; next }
    pub && /^ +(const )?[A-Z][A-Za-z]*(Page|Widget|Dialog|Window|Strip|Chart|Bar)& [a-z][A-Za-z0-9]*\(/ { print F": "$0; next }
    pub && /^ +(const )?(std::array|QList|std::vector)<.*(Q[A-Z][A-Za-z]*|Page|Widget|Dialog)\*.*> *&? [a-z][A-Za-z0-9]*\(/ { print F": "$0; next }
    pub && /^ +const MainWindowPages& [a-z]|^ +const ProgramDialogs& [a-z]/ { print F": "$0; next }
  ' "$f"
done
