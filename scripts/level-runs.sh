# Shared by playthrough.sh and soak.sh, sourced after they set `name`, `levels`, `frames`, the
# build folder `build_dir` and its extra cmake arguments `build_flags`. Reads [--levels N]
# [--frames N] [--program PATH] [--data-dir DIR] [--input FILE] (into `script`), builds the game
# when no program is given, makes the data folder and defines `fail`.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program=""
data=""
while [ $# -gt 0 ]; do
    case "$1" in
        --levels) levels="$2"; shift 2 ;;
        --frames) frames="$2"; shift 2 ;;
        --program) program="$2"; shift 2 ;;
        --data-dir) data="$2"; shift 2 ;;
        --input) script="$2"; shift 2 ;;
        *) echo "$name: unknown argument $1" >&2; exit 2 ;;
    esac
done
if [ -z "$program" ]; then
    "$root/scripts/deps.sh"
    "$root/scripts/build.sh" "$root/$build_dir" -DLASTWALL_WERROR=ON "${build_flags[@]}"
    program="$root/$build_dir/lastwall"
fi
own_data=0
if [ -z "$data" ]; then
    data="$(mktemp -d "${TMPDIR:-/tmp}/lastwall-$name.XXXXXX")"
    own_data=1
fi
mkdir -p "$data"
export SDL_AUDIODRIVER=dummy

fail() {
    echo "$name: $1 (log: $2; data folder kept: $data)" >&2
    exit 1
}
