#!/usr/bin/env bash
# Checks that includes run one way: each folder of the program includes only itself and the
# folders listed below it, and the Qt-free folders include no Qt header.
# usage: tools/check-layers.sh [SOURCE_ROOT]   (exit status 1 and the offending lines on a breach)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# folder: the folders it may include from (its own always).
layers=(
  "utils:"
  "fendrik:utils"
  "fendrik/prime_list_generator:fendrik"
  "varnoth:utils"
  "mainform/model:utils fendrik"
  "mainform/cases:utils mainform/model"
  "mainform/canvas:utils mainform/model"
  "sawlog/log_plan:utils mainform/model mainform/canvas"
  "sawlog/log_rules:utils mainform/model"
  "sawlog/sizes:utils fendrik mainform/model sawlog/log_plan sawlog/log_rules sawlog/yield"
  "sawlog/yield:utils mainform/model sawlog/log_plan sawlog/log_rules"
  "sawlog/prices:utils fendrik mainform/model mainform/cases sawlog/sizes sawlog/log_plan sawlog/log_rules sawlog/yield"
  "sawlog/best_pattern:utils fendrik mainform/model sawlog/log_plan sawlog/log_rules sawlog/sizes sawlog/yield sawlog/prices"
  "sawlog/cut_sheet:utils mainform/model mainform/canvas sawlog/log_plan sawlog/log_rules sawlog/sizes sawlog/yield sawlog/prices sawlog/side_view"
  "sawlog/log_list:utils fendrik mainform/model sawlog/log_plan sawlog/log_rules sawlog/yield sawlog/prices sawlog/sizes"
  "sawlog/side_view:utils mainform/model mainform/canvas sawlog/log_plan"
  "sawlog/order:utils fendrik mainform/model sawlog/log_rules sawlog/log_list sawlog/sizes"
  "sawlog/order_model:utils sawlog/log_plan sawlog/log_rules sawlog/yield sawlog/prices sawlog/log_list sawlog/order"
  "sawlog/order_solver:utils mainform/model sawlog/log_rules sawlog/order_model"
  "sawlog/order_text:utils mainform/model sawlog/log_rules sawlog/yield sawlog/prices sawlog/order_model sawlog/order_solver"
  "utils/qt:utils"
  "mainform/painting:utils mainform/canvas"
  "printing:utils mainform/canvas mainform/painting sawlog/log_rules sawlog/sizes sawlog/yield sawlog/prices sawlog/cut_sheet sawlog/log_list sawlog/order_model sawlog/order_solver sawlog/order_text"
  "mainform/widgets:utils utils/qt mainform/model mainform/painting"
  "loaddlg:utils utils/qt"
  "mainform:utils utils/qt mainform/model mainform/cases mainform/canvas mainform/painting mainform/widgets loaddlg printing sawlog/log_plan sawlog/prices sawlog/sizes sawlog/cut_sheet sawlog/side_view"
  "companions/cut_sheet:utils printing"
  "companions/log_yield:utils utils/qt mainform mainform/model mainform/cases mainform/widgets sawlog/log_plan sawlog/sizes sawlog/yield sawlog/prices sawlog/best_pattern"
  "companions/log_list:utils fendrik utils/qt mainform mainform/model mainform/cases mainform/widgets printing sawlog/cut_sheet sawlog/yield sawlog/prices sawlog/sizes sawlog/log_list sawlog/order sawlog/order_model sawlog/order_solver sawlog/order_text"
  "companions:mainform companions/cut_sheet companions/log_yield companions/log_list"
)
qt_free=(utils fendrik fendrik/prime_list_generator varnoth mainform/model mainform/cases
         mainform/canvas sawlog/log_plan sawlog/log_rules sawlog/sizes sawlog/yield sawlog/prices
         sawlog/best_pattern sawlog/side_view sawlog/cut_sheet sawlog/log_list sawlog/order sawlog/order_model
         sawlog/order_solver sawlog/order_text)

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
