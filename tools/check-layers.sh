#!/usr/bin/env bash
# Checks that includes run one way: each folder of the program includes only itself and the
# folders listed below it, and the Qt-free folders include no Qt header.
# usage: tools/check-layers.sh [SOURCE_ROOT]   (exit status 1 and the offending lines on a breach)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder: the folders it may include from (its own always).
layers=(
  "utils:"
  "fendrik/prime_list_generator:fendrik"
  "fendrik:utils"
  "varnoth:utils"
  "mainform/model:utils fendrik"
  "mainform/cases:utils mainform/model"
  "mainform/canvas:utils mainform/model"
  "sawlog/log_plan:utils mainform/model mainform/canvas"
  "mainform/log_rules:utils"
  "mainform/yield:utils mainform/model mainform/canvas mainform/log_rules sawlog/log_plan"
  "sawlog/prices:utils mainform/cases mainform/model mainform/canvas mainform/log_rules mainform/yield sawlog/log_plan"
  "sawlog/best_pattern:utils mainform/model mainform/canvas mainform/log_rules mainform/yield sawlog/log_plan sawlog/prices"
  "mainform/cutsheet:utils mainform/model mainform/canvas mainform/log_rules mainform/yield sawlog/log_plan sawlog/prices"
  "mainform/loglist:utils mainform/model mainform/canvas mainform/cases mainform/log_rules mainform/yield sawlog/log_plan sawlog/prices"
  "sawlog/order:utils mainform/log_rules mainform/loglist"
  "sawlog/order_model:utils mainform/cases mainform/model mainform/canvas mainform/log_rules mainform/yield mainform/loglist sawlog/log_plan sawlog/prices sawlog/order"
  "sawlog/order_solver:utils mainform/cases mainform/model mainform/canvas mainform/log_rules mainform/yield mainform/loglist sawlog/log_plan sawlog/prices sawlog/order sawlog/order_model"
  "utils/qt:utils"
  "mainform/painting:utils utils/qt mainform/model mainform/canvas mainform/log_rules mainform/cutsheet mainform/yield mainform/loglist sawlog/log_plan sawlog/prices"
  "mainform/widgets:utils utils/qt mainform/model mainform/canvas mainform/painting"
  "loaddlg:utils utils/qt"
  "mainform:utils utils/qt fendrik mainform/model mainform/cases mainform/canvas mainform/log_rules mainform/yield mainform/cutsheet mainform/loglist mainform/painting mainform/widgets loaddlg sawlog/log_plan sawlog/prices sawlog/best_pattern sawlog/order sawlog/order_model sawlog/order_solver"
)
qt_free=(utils fendrik fendrik/prime_list_generator varnoth sawlog/log_plan sawlog/prices sawlog/best_pattern sawlog/order
         sawlog/order_model sawlog/order_solver mainform/model mainform/cases mainform/canvas
         mainform/log_rules
         mainform/yield mainform/cutsheet mainform/loglist)

breaches=0
for layer in "${layers[@]}"; do
  folder=${layer%%:*}
  allowed=" $folder ${layer#*:} "
  [ -d "$folder" ] || continue
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r included; do
      from=$(dirname "$included")
      if [[ "$allowed" != *" $from "* ]]; then
        echo "$file includes $included: $folder does not build on $from"
        breaches=$((breaches + 1))
      fi
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
  done
done
for folder in "${qt_free[@]}"; do
  [ -d "$folder" ] || continue
  if hits=$(grep -Hn '^#include <Q' "$folder"/*.h "$folder"/*.cpp 2>/dev/null); then
    echo "$hits" | sed 's/$/: a Qt header in a Qt-free folder/'
    breaches=$((breaches + $(echo "$hits" | wc -l)))
  fi
done
if [ "$breaches" -gt 0 ]; then
  echo "layers: $breaches include(s) against the layering" >&2
  exit 1
fi
echo "layers: every include runs down the layers"
