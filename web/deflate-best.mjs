// Deflate at its smallest, for the bytes the page carries: zopfli (Debian's
// package of that name, which tools/setup installs) writes raw deflate data
// 7 % smaller than zlib's best, which the browser's DecompressionStream
// (web/src/inflate.js) reads as it reads any other; raw, without gzip's header and check, which the
// page would carry for nothing.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class DeflateError extends Error {}

// `bytes` (a Buffer) deflated by the zopfli on the PATH. Throws a DeflateError
// that says why where zopfli is missing or fails.
export function deflateBest(bytes) {
  const folder = mkdtempSync(join(tmpdir(), 'dsdemos-deflate-'));
  try {
    const path = join(folder, 'input');
    writeFileSync(path, bytes);
    const run = spawnSync('zopfli', ['--deflate', '-c', path], { maxBuffer: 64 * bytes.length + 1024 });
    if (run.error?.code === 'ENOENT') throw new DeflateError('zopfli is missing: install Debian\'s zopfli (tools/setup build does)');
    if (run.error) throw new DeflateError(`zopfli: ${run.error.message}`);
    if (run.status !== 0) throw new DeflateError(`zopfli ended with status ${run.status}: ${run.stderr.toString().trim()}`);
    return run.stdout;
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
