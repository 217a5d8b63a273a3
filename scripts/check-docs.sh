#!/usr/bin/env bash
# Checks that the documents (README.md and docs/*.md) name only paths that exist, so they
# do not drift from the code. Exits 1, one line per fault, naming the document and the path.
#
# A name in backticks is a path of the tree when it contains a "/" and either starts with a
# folder at the top of the tree (src/, tests/, docs/, ...) or ends in a source, script or
# document name; a bare name is a path when it is a source, script or document file
# (*.cpp, *.h, *.sh, *.md, CMakeLists.txt). A path is found from the top of the tree or
# inside a longer path (`shared/state.h` is src/shared/state.h), a bare name in any folder;
# a "*" stands for any part of one name and must match.
# Not paths: names with a space, "<" or "...", and names starting with "~", "/" or "../"
# (the program folder's files, the user's settings, commands). Relative links
# ([text](file.md)) must lead to a file from the document's folder, and a link to a
# section ([text](file.md#section)) to one of its headings.
#   scripts/check-docs.sh
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo" || exit 1

# The tree: every file git keeps or would keep (the build folders are ignored); outside a
# git checkout, every file but those of the build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  tree=$(git ls-files --cached --others --exclude-standard)
else
  tree=$(find . -path './build*' -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||')
fi
declare -A top
while IFS= read -r entry; do top[$entry]=1; done < <(cut -d/ -f1 <<<"$tree" | sort -u)

source_name='(\.(cpp|h|sh|md)|(^|/)CMakeLists\.txt)$'

# headings <file>: the names its headings go by in links ("## The lock, and X" is the-lock-and-x).
headings() {
  awk '/^ *```/ {fenced = !fenced; next} !fenced && /^#/' "$1" |
    sed -E 's/^#+ *//' | tr '[:upper:]' '[:lower:]' | sed -E 's/[^[:alnum:] _-]//g; s/ /-/g'
}

# The names to look for, one "document<TAB>name" a line.
wanted=()
declare -A sections  # the headings of each linked file, one a line
for doc in README.md docs/*.md; do
  [ -f "$doc" ] || continue
  # Inline names in backticks, fenced blocks left out.
  while IFS= read -r name; do
    case "$name" in
      '' | *' '* | *'<'* | *'...'* | '~'* | /* | ../*) continue ;;
    esac
    if [[ "$name" == */* ]]; then
      [ -n "${top[${name%%/*}]:-}" ] || [[ "$name" =~ $source_name ]] || continue
    else
      [[ "$name" =~ $source_name ]] || continue
    fi
    wanted+=("$doc"$'\t'"$name")
  done < <(awk '/^ *```/ {fenced = !fenced; next} !fenced' "$doc" | grep -o '`[^`]*`' | tr -d '`' | sort -u)
  # Relative links must lead to a file or folder from the document's folder, and a link to a
  # section (file.md#section) to one of its headings.
  folder=.
  [[ "$doc" == */* ]] && folder=${doc%/*}
  while IFS= read -r link; do
    target=${link%%#*}
    file=$doc
    [ -z "$target" ] || file=$folder/$target
    if [ ! -e "$file" ]; then
      wanted+=("$doc"$'\t'"the link ($link), which leads to no file")
    elif [[ "$link" == *'#'* ]]; then
      [ -n "${sections[$file]+known}" ] || sections[$file]=$'\n'$(headings "$file")$'\n'
      [[ "${sections[$file]}" == *$'\n'"${link#*#}"$'\n'* ]] ||
        wanted+=("$doc"$'\t'"the link ($link), whose section is none of its headings")
    fi
  done < <(grep -o '\]([^)]*)' "$doc" | sed 's/^](//; s/)$//' | grep -v '^[a-z]*:')
done

# Every file and folder of the tree, and every path inside a longer one, is found.
printf '%s\n' "${wanted[@]}" | awk -F'\t' -v tree="$tree" '
  BEGIN {
    n = split(tree, files, "\n")
    for (i = 1; i <= n; i++) {
      k = split(files[i], parts, "/")
      for (from = 1; from <= k; from++) {
        path = parts[from]
        found[path] = 1
        for (j = from + 1; j <= k; j++) found[path = path "/" parts[j]] = 1
      }
    }
  }
  function exists(name,   pattern, i) {
    if (name ~ /^the link/) return 0
    sub(/\/$/, "", name)
    if (name in found) return 1
    if (index(name, "*") == 0) return 0
    pattern = name
    gsub(/[.+?()|^$[\]{}]/, "\\\\&", pattern)
    gsub(/\*/, "[^/]*", pattern)
    for (i = 1; i <= n; i++) if (files[i] ~ ("(^|/)" pattern "$")) return 1
    return 0
  }
  $0 != "" && !exists($2) {
    print "check-docs: " $1 " names " ($2 ~ /^the link/ ? $2 : "`" $2 "`, which is not in the tree")
    status = 1
  }
  END { exit status }'
