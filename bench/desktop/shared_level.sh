#!/bin/bash
# The desktop game on the largest shared level it plays: 9,935 walking soldiers spread evenly over the largest
# room (16384 x 3072), the ground along its foot and the hero at its right end, 10,000 things in all, as a level
# file in the data folder's levels/. The soldiers fall to the ground and walk left, piling up at its end.
# The game starts in the custom-level browser, Play is clicked, and the level runs for SECONDS; the figures are
# the logic frames run, the frames dropped, and the CPU time per logic frame beyond the first 4 seconds.
#
#   bench/desktop/shared_level.sh BINARY [SECONDS] [DATADIR]     (needs a display: run under xvfb-run)
set -e
B=$1; S=${2:-20}; D=${3:-$(mktemp -d)}
[ -x "$B" ] || { echo "usage: $0 BINARY [SECONDS] [DATADIR]" >&2; exit 2; }
mkdir -p "$D/levels"
awk -f - > "$D/levels/tarnivocustomlevelsoldiers.ini" <<'LEVEL'
BEGIN {
    q = "\\\""
    blocks = 64; count = 10000 - blocks - 1; w = 15000; h = 2600
    columns = int(sqrt(count * w / h)); if (columns * columns < count * w / h) columns++
    rows = int((count + columns - 1) / columns)
    printf "[level]\nsize=3\nweather=0\nmusic=2\npowerup=-100\nwinmsg=\"\"\nwinicon=0\n"
    # a sky and one strip of scenery, the other layers empty
    printf "bg0t=28\nbg1t=14\nbg2t=97\nbg3t=97\nbg4t=97\nbg5t=97\n"
    for (k = 1; k < 3; k++) for (n = 0; n < 6; n++) printf "bg%d%s=0\n", n, substr("txy", k + 1, 1)
    printf "data=\"[%sobjLE_DummyPlayer%s,16200,2952", q, q
    for (i = 0; i < blocks; i++) printf ",%sobjLEP_GrassMidX8%s,%d,3000", q, q, i * 256
    for (i = 0; i < count; i++)
        printf ",%sobjLE_DummyEnemy1%s,%d,%d", q, q, int((i % columns) * w / columns), int(int(i / columns) * h / rows)
    printf "]\"\n"
}
LEVEL
# Play in the browser, once its list has been read.
printf '90 tap mouse left 512 700\n' > "$D/play.input"
run() {
    /usr/bin/time -f "%U %S" -o "$D/time" "$B" --data "$D" --windowed --no-interpolation --seconds "$1" --report \
        --renderer software --room rooMenuLevelWorldCustom --input "$D/play.input" 2>/dev/null | grep "logic frames" > "$D/report"
    read -r u s < "$D/time"
    echo "$(echo "$u + $s" | bc) $(cat "$D/report")"
}
"$B" --data "$D" --windowed --seconds 1 --renderer software > /dev/null 2>&1 || true # the first start paints the art
read -r c1 r1 <<< "$(run 4)"; read -r c2 r2 <<< "$(run $((S + 4)))"
f1=$(echo "$r1" | awk '{print $3}'); f2=$(echo "$r2" | awk '{print $3}')
echo "shared level, ${S}s after 4s: $r2 | cpu ${c2}s; per frame beyond the first 4 s $(echo "scale=2; ($c2 - $c1) * 1000 / ($f2 - $f1)" | bc) ms"
