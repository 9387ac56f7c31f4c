# Include-floor check, run by check-floors.sh from the root of the tree it checks.
# Reads the floors file (-v floors=FILE, named floorsName in messages), then the list of source
# files on standard input, then the quoted includes of each listed file. Prints the include graph
# of the floors (Markdown, or Graphviz for one section with -v dot=SECTION) and, on standard
# error, every include that runs upward or sideways and every folder without a floor.
# Plain POSIX awk: mawk runs it.

BEGIN {
  stderr = "/dev/stderr"
  readFloors()
}

{ known[$0] = 1; files[++fileCount] = $0 }

END {
  if (floorsBroken) exit 2
  if (dot != "" && !(dot in floorTotal)) {
    print "check-floors: " floorsName " has no section " dot > stderr
    exit 2
  }
  for (i = 1; i <= fileCount; i++) scanFile(files[i])
  reportLostFolders()
  if (dot != "") printDot(dot)
  else printMarkdown()
  printSummary()
  exit (faultCount + lostCount > 0 ? 1 : 0)
}

# ---- the floors file ----

function readFloors(   line, lineNo, colon, key, floorList, floorCount, i, status) {
  while ((status = (getline line < floors)) > 0) {
    lineNo++
    sub(/#.*/, "", line)
    if (line ~ /^[ \t]*$/) continue
    colon = index(line, ":")
    if (colon == 0) { floorsError(lineNo, "expected \"name: floor floor ...\""); continue }
    key = substr(line, 1, colon - 1)
    gsub(/[ \t]/, "", key)
    floorCount = split(substr(line, colon + 1), floorList)
    if (key == "ignore") {
      for (i = 1; i <= floorCount; i++) ignorePattern[++ignoreCount] = globToRegex(floorList[i])
    } else if (key in floorTotal) {
      floorsError(lineNo, key " has a second line")
    } else if (key != "top" && !(key in isArea)) {
      floorsError(lineNo, key " is not on the top line (which comes first)")
    } else {
      addSection(key, floorList, floorCount, lineNo)
    }
  }
  if (status < 0) floorsError(0, "cannot be read")
  else if (!("top" in floorTotal)) floorsError(0, "has no \"top:\" line")
}

function addSection(section, floorList, floorCount, lineNo,   i, side, sideCount, j) {
  sectionOrder[++sectionCount] = section
  floorTotal[section] = floorCount
  for (i = 1; i <= floorCount; i++) {
    sideCount = split(floorList[i], side, ",")
    for (j = 1; j <= sideCount; j++) {
      if ((section, side[j]) in floorOf) floorsError(lineNo, side[j] " is listed twice")
      floorOf[section, side[j]] = i
      folderAt[section, ++folderCount[section]] = side[j]
      if (section == "top") isArea[side[j]] = 1
    }
  }
}

function floorsError(lineNo, message) {
  print floorsName (lineNo ? ":" lineNo : "") ": error: " message > stderr
  floorsBroken = 1
}

function globToRegex(glob,   regex, i, c) {
  regex = "^"
  for (i = 1; i <= length(glob); i++) {
    c = substr(glob, i, 1)
    if (c == "*") regex = regex ".*"
    else if (c == "?") regex = regex "."
    else if (c ~ /[A-Za-z0-9_-]/) regex = regex c
    else regex = regex "[" c "]"
  }
  return regex "$"
}

function isIgnored(folder,   i) {
  for (i = 1; i <= ignoreCount; i++) if (folder ~ ignorePattern[i]) return 1
  return 0
}

# ---- where a file sits ----

# Returns "floor" (placeArea/placeFolder set; "." for a file directly in the area), "area" (a
# top-level folder that is one floor), "ignored", or "lost" (placeLost names the folder that has
# no floor).
function place(path,   part, depth) {
  depth = split(path, part, "/")
  placeArea = part[1]
  placeFolder = ""
  placeLost = ""
  if (depth == 1) { placeLost = "(top level)"; return "lost" }
  if (!(placeArea in isArea)) {
    if (isIgnored(placeArea)) return "ignored"
    placeLost = placeArea "/"
    return "lost"
  }
  if (!(placeArea in floorTotal)) return "area"
  if (depth == 2) {
    if ((placeArea, ".") in floorOf) { placeFolder = "."; return "floor" }
    placeLost = placeArea "/"
    return "lost"
  }
  if (!((placeArea, part[2]) in floorOf)) { placeLost = placeArea "/" part[2] "/"; return "lost" }
  placeFolder = part[2]
  return "floor"
}

function reportLostFolders(   i, folder) {
  for (i = 1; i <= lostFolderCount; i++) {
    folder = lostOrder[i]
    print folder ": error: " lostFiles[folder] " source file(s) on no floor, " \
          "first " lostFirst[folder] " (give its folder a floor in " floorsName ")" > stderr
  }
  lostCount = lostFolderCount + 0
}

# ---- includes ----

function scanFile(path,   kind, area, folder, dir, line, lineNo, included, target) {
  kind = place(path)
  if (kind == "ignored") return
  if (kind == "lost") {
    if (!(placeLost in lostFiles)) { lostOrder[++lostFolderCount] = placeLost; lostFirst[placeLost] = path }
    lostFiles[placeLost]++
    return
  }
  area = placeArea
  folder = placeFolder
  present["top", area] = 1
  if (folder != "") present[area, folder] = 1
  dir = path
  sub(/\/[^\/]*$/, "", dir)
  while ((getline line < path) > 0) {
    lineNo++
    if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
    included = line
    sub(/^[^"]*"/, "", included)
    sub(/".*$/, "", included)
    target = resolve(dir, included)
    if (target != "") checkInclude(path ":" lineNo, included, area, folder, target)
  }
  close(path)
}

# The file an include names, as the compiler finds it: beside the including file first, then from
# the root. A path under a top-level folder counts even when the file is missing; anything else
# (generated headers) is outside the tree and not checked.
function resolve(dir, included,   path, part) {
  path = normalize(dir "/" included)
  if (path in known) return path
  path = normalize(included)
  if (path in known) return path
  split(path, part, "/")
  if ((part[1] in isArea) && index(path, "/")) return path
  return ""
}

function normalize(path,   part, count, kept, keptCount, i, result) {
  count = split(path, part, "/")
  keptCount = 0
  for (i = 1; i <= count; i++) {
    if (part[i] == "" || part[i] == ".") continue
    if (part[i] == ".." && keptCount > 0 && kept[keptCount] != "..") keptCount--
    else kept[++keptCount] = part[i]
  }
  result = kept[1]
  for (i = 2; i <= keptCount; i++) result = result "/" kept[i]
  return result
}

function checkInclude(where, included, area, folder, target,   kind) {
  kind = place(target)
  if (kind == "ignored") {
    fault(where, "include of \"" included "\" reaches " placeArea "/, which has no floor")
  } else if (kind == "lost") {
    return
  } else if (placeArea != area) {
    countEdge("top", area, placeArea, where, included)
  } else if (placeFolder != folder) {
    countEdge(area, folder, placeFolder, where, included)
  }
}

function countEdge(section, from, to, where, included,   rise) {
  edges[section, from, to]++
  rise = floorOf[section, to] - floorOf[section, from]
  if (rise > 0) {
    against[section, from, to] = "upward"
    fault(where, "upward include of \"" included "\" (" floorName(section, from) " -> " \
          floorName(section, to) ")")
  } else if (rise == 0) {
    against[section, from, to] = "sideways"
    fault(where, "sideways include of \"" included "\" (" floorName(section, from) " -> " \
          floorName(section, to) ", which share a floor)")
  }
}

function floorName(section, folder) {
  return section == "top" ? folder : section "/" folder
}

function fault(where, message) {
  print where ": error: " message > stderr
  faultCount++
}

# ---- output ----

function floorsLine(section,   i, k, line, floorText) {
  for (i = 1; i <= floorTotal[section]; i++) floorText[i] = ""
  for (k = 1; k <= folderCount[section]; k++) {
    i = floorOf[section, folderAt[section, k]]
    floorText[i] = floorText[i] (floorText[i] == "" ? "" : " & ") folderAt[section, k]
  }
  line = floorText[1]
  for (i = 2; i <= floorTotal[section]; i++) line = line " < " floorText[i]
  return line
}

function printMarkdown(   s, section, k, from, j, to, rows, missing) {
  print "Includes between floors, higher floor first (`from` includes `to`); floors run bottom < top."
  for (s = 1; s <= sectionCount; s++) {
    section = sectionOrder[s]
    print ""
    print "### " (section == "top" ? "Top level" : section "/") ": " floorsLine(section)
    print ""
    missing = ""
    for (k = 1; k <= folderCount[section]; k++)
      if (!((section, folderAt[section, k]) in present)) missing = missing (missing == "" ? "" : ", ") folderAt[section, k]
    rows = 0
    for (k = folderCount[section]; k >= 1; k--) {
      from = folderAt[section, k]
      for (j = folderCount[section]; j >= 1; j--) {
        to = folderAt[section, j]
        if (!((section, from, to) in edges)) continue
        if (rows++ == 0) { print "| from | to | includes | |"; print "|---|---|---:|---|" }
        print "| " from " | " to " | " edges[section, from, to] " | " \
              (((section, from, to) in against) ? "**" against[section, from, to] "**" : "") " |"
      }
    }
    if (rows == 0) print "No includes between these floors."
    if (missing != "") { print ""; print "No files yet: " missing "." }
  }
}

function printDot(section,   k, from, j, to, i, attributes) {
  print "digraph \"" section "\" {"
  print "  node [shape=box];"
  for (i = floorTotal[section]; i >= 1; i--) {
    printf "  { rank=same;"
    for (k = 1; k <= folderCount[section]; k++)
      if (floorOf[section, folderAt[section, k]] == i) {
        from = folderAt[section, k]
        printf " \"%s\"%s;", from, (((section, from) in present) ? "" : " [style=dashed]")
      }
    print " }"
  }
  for (k = folderCount[section]; k >= 1; k--) {
    from = folderAt[section, k]
    for (j = folderCount[section]; j >= 1; j--) {
      to = folderAt[section, j]
      if (floorOf[section, to] == floorOf[section, from] - 1 && !((section, from, to) in edges))
        print "  \"" from "\" -> \"" to "\" [style=invis];"
      if (!((section, from, to) in edges)) continue
      attributes = "label=\"" edges[section, from, to] "\""
      if ((section, from, to) in against) attributes = attributes ", color=red, fontcolor=red, constraint=false"
      print "  \"" from "\" -> \"" to "\" [" attributes "];"
    }
  }
  print "}"
}

function printSummary() {
  if (faultCount + lostCount == 0) {
    print "check-floors: every include runs down the floors of " floorsName > stderr
  } else {
    print "check-floors: " faultCount + 0 " include(s) against the floors, " lostCount + 0 \
          " folder(s) without a floor" > stderr
  }
}
