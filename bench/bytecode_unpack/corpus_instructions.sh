#!/bin/sh
# Decode instructions of every layer-3 corpus message, counted by callgrind
# as the difference of 110 and 10 decodes over 100, as a markdown table:
#   bench/bytecode_unpack/corpus_instructions.sh build/linux-i686 > table.md
# The last column counts the decodes the interpreter made after the plans
# (a failed decode, result -1, is the interpreter's and not counted).
set -e
driver="$1/bench/bytecode_unpack/bytecode_corpus_profile"
count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$driver" "$1" "$2" 2>&1 |
        sed -n 's/.*refs: *//p' | tr -d ','
}
echo "| # | family | dir | message | octets | structure | result | instructions | interpreter |"
echo "| ---: | --- | --- | --- | ---: | --- | ---: | ---: | ---: |"
"$driver" list | while IFS='	' read -r i family direction name octets; do
    out=$("$driver" "$i" 1) || continue
    structure=$(echo "$out" | cut -f1)
    result=$(echo "$out" | cut -f2)
    fallbacks=$(echo "$out" | cut -f3)
    few=$(count "$i" 10)
    many=$(count "$i" 110)
    echo "| $i | $family | $direction | $name | $octets | \`$structure\` | $result | $(( (many - few) / 100 )) | $fallbacks |"
done
