// Reads the records and enumerations the C++ declares from one list
// (common/named_fields.h). A names string is a record's field names, or an
// enumeration's names, in order, each followed by one blank; the C++ hands
// the page these strings through the bridge, so that nothing here copies a
// layout or a value by hand.

// The names in `names`, in order; throws when the string is not a list of
// names each ended by one blank.
function namesOf(names) {
  if (!/^(?:[A-Za-z_]\w* )+$/.test(names)) throw new Error(`not a names string: "${names}"`);
  return names.slice(0, -1).split(' ');
}

// A reader of the record whose fields `names` lists, all int32_t, in the
// memory `heap32` gives (a function returning the module's Int32Array, as
// the memory may be replaced). Returns read(address), which returns the
// record at `address` as a frozen object of its fields.
export function recordReader(heap32, names) {
  const fields = namesOf(names);
  return (address) => {
    if (address % 4 !== 0) throw new Error(`a record at ${address} is not aligned`);
    const view = new Int32Array(heap32().buffer, address, fields.length);
    const record = {};
    fields.forEach((field, i) => { record[field] = view[i]; });
    return Object.freeze(record);
  };
}

// The enumeration whose names `names` lists: a frozen map from each name to
// its value, counted from 0.
export function enumeration(names) {
  return Object.freeze(Object.fromEntries(namesOf(names).map((name, value) => [name, value])));
}
