// Gzip at its smallest, for the bytes the page carries: zopfli (Debian's
// package of that name, which tools/setup installs) writes a gzip member
// 7 % smaller than zlib's best, and the browser's DecompressionStream reads
// it as it reads any other.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class GzipError extends Error {}

// `bytes` (a Buffer) gzipped by the zopfli on the PATH. Throws a GzipError
// that says why where zopfli is missing or fails.
export function gzipBest(bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'dsdemos-gzip-'));
  try {
    const path = join(folder, 'input');
    writeFileSync(path, bytes);
    const run = spawnSync('zopfli', ['-c', path], { maxBuffer: 64 * bytes.length + 1024 });
    if (run.error?.code === 'ENOENT') throw new GzipError('zopfli is missing: install Debian\'s zopfli (tools/setup build does)');
    if (run.error) throw new GzipError(`zopfli: ${run.error.message}`);
    if (run.status !== 0) throw new GzipError(`zopfli ended with status ${run.status}: ${run.stderr.toString().trim()}`);
    return run.stdout;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
