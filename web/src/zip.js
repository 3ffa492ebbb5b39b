// A zip archive whose files are stored as they are, uncompressed: what a
// course package needs, in a few lines rather than a library in the page
// (fflate's zipSync, which the tests read the archives back with, would add
// about 9.5 KB to the page's script; this adds about 1.2 KB).
// The archive depends on nothing but the files: every entry carries the
// same date (1980-01-01 00:00, the format's first), so that the same files
// make the same bytes.

// The CRC-32 table, made when a package is first made, not as the page
// starts.
let crcTable = null;
function crcTableMade() {
  if (crcTable !== null) return crcTable;
  crcTable = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = (c & 1) !== 0 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
  }
  return crcTable;
}

// The CRC-32 of `bytes`, as zip and gzip use it.
export function crc32(bytes) {
  const table = crcTableMade();
  let crc = 0xFFFFFFFF;
  for (const byte of bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
  return (crc ^ 0xFFFFFFFF) >>> 0;
}

const DOS_DATE = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
const UTF8_NAMES = 0x0800;

// The bytes of the zip archive of `files` ([{ name, bytes }], names in
// UTF-8), in the order given.
export function storedZip(files) {
  const encoder = new TextEncoder();
  const locals = [];
  const centrals = [];
  let offset = 0;
  for (const { name, bytes } of files) {
    const nameBytes = encoder.encode(name);
    const crc = crc32(bytes);
    const local = new DataView(new ArrayBuffer(30));
    const central = new DataView(new ArrayBuffer(46));
    local.setUint32(0, 0x04034B50, true);
    central.setUint32(0, 0x02014B50, true);
    central.setUint16(4, 20, true);  // made by: version 2.0
    // The fields the two headers share: version needed, flags, method
    // (stored), time, date, CRC, sizes, name's length.
    for (const [view, at] of [[local, 4], [central, 6]]) {
      view.setUint16(at, 20, true);
      view.setUint16(at + 2, UTF8_NAMES, true);
      view.setUint16(at + 4, 0, true);
      view.setUint16(at + 6, 0, true);
      view.setUint16(at + 8, DOS_DATE, true);
      view.setUint32(at + 10, crc, true);
      view.setUint32(at + 14, bytes.length, true);
      view.setUint32(at + 18, bytes.length, true);
      view.setUint16(at + 22, nameBytes.length, true);
    }
    central.setUint32(42, offset, true);
    locals.push(new Uint8Array(local.buffer), nameBytes, bytes);
    centrals.push(new Uint8Array(central.buffer), nameBytes);
    offset += 30 + nameBytes.length + bytes.length;
  }
  const centralSize = centrals.reduce((sum, part) => sum + part.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054B50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, centralSize, true);
  end.setUint32(16, offset, true);
  const parts = [...locals, ...centrals, new Uint8Array(end.buffer)];
  const zip = new Uint8Array(offset + centralSize + 22);
  let at = 0;
  for (const part of parts) {
    zip.set(part, at);
    at += part.length;
  }
  return zip;
}
