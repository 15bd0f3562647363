// Resident memory of a browser's web process, read from /proc: the process found among the
// descendants of this script's own process, its VmRSS split into anonymous, file and shared
// memory, and (for finding what grows) the resident size of its mappings grouped by name.
import { readFileSync, readdirSync } from 'node:fs';

function parentOf(pid) {
  try {
    // The command name in parentheses may hold blanks: the fields after its closing one count.
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return 0;
  }
}

// Chromium rewrites its children's command lines into one blank-separated title: the words are
// compared as blank-separated words.
function commandLine(pid) {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split(/[\0 ]/).filter(Boolean);
  } catch {
    return [];
  }
}

function descendantsOf(rootPid) {
  const pids = readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .map(Number);
  const parents = new Map(pids.map((pid) => [pid, parentOf(pid)]));
  const isBelowRoot = (pid) => {
    for (let at = parents.get(pid); at; at = parents.get(at)) if (at === rootPid) return true;
    return false;
  };
  return pids.filter(isBelowRoot);
}

/** Status fields in kB (VmRSS, RssAnon, RssFile, RssShmem) of `pid`. */
export function residentMemory(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(status)?.[1] ?? NaN);
  return { rss: field('VmRSS'), anon: field('RssAnon'), file: field('RssFile'), shmem: field('RssShmem') };
}

/**
 * The one web process below this script whose command line `matches`; with several (a spare
 * renderer), the largest. Throws when there is none.
 */
export function findWebProcess(matches) {
  const candidates = descendantsOf(process.pid).filter((pid) => matches(commandLine(pid)));
  if (candidates.length === 0) throw new Error('no web process found below this benchmark');
  return candidates.map((pid) => ({ pid, rss: residentMemory(pid).rss })).sort((a, b) => b.rss - a.rss)[0].pid;
}

export const isWebKitWebProcess = (args) => (args[0] ?? '').endsWith('/WebKitWebProcess');
export const isChromiumRenderer = (args) => args.includes('--type=renderer') && !args.includes('--extension-process');

// glibc places each malloc arena's heap at a multiple of its 64 MB maximum heap size.
const mallocHeapAlignment = 64n * 2n ** 20n;

function mappingKind(start, permissions, path) {
  if (path) return path;
  if (permissions.includes('x')) return 'anonymous, executable (JIT code)';
  if (BigInt(`0x${start}`) % mallocHeapAlignment === 0n) return 'anonymous, 64 MB-aligned (malloc arenas)';
  return 'anonymous, other';
}

/**
 * Resident kB per kind of mapping of `pid`: named ones ("[heap]", "/memfd:…", a file) by name,
 * anonymous ones as malloc arenas, JIT code or other.
 */
export function residentByMapping(pid) {
  const totals = new Map();
  let kind = null;
  for (const line of readFileSync(`/proc/${pid}/smaps`, 'utf8').split('\n')) {
    const header = /^([0-9a-f]+)-[0-9a-f]+ (\S+) \S+ \S+ \d+\s*(.*)$/.exec(line);
    if (header) {
      kind = mappingKind(header[1], header[2], header[3]);
      continue;
    }
    const rss = /^Rss:\s+(\d+) kB/.exec(line);
    if (rss && kind !== null) totals.set(kind, (totals.get(kind) ?? 0) + Number(rss[1]));
  }
  return totals;
}

/** The mappings whose resident size changed most between two `residentByMapping` readings. */
export function largestChanges(before, after, count = 6) {
  const names = new Set([...before.keys(), ...after.keys()]);
  return [...names]
    .map((name) => ({ name, deltaKb: (after.get(name) ?? 0) - (before.get(name) ?? 0) }))
    .sort((a, b) => Math.abs(b.deltaKb) - Math.abs(a.deltaKb))
    .slice(0, count)
    .filter((change) => change.deltaKb !== 0);
}
