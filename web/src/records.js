// Reads the records and enumerations the C++ declares from one list
// (common/named_fields.h) and hands the page in one schema
// (web/schema.cpp): a line "record Name field ... " for each record, its
// int32_t fields in the order of their slots, a field `name[Length]` being
// an array whose length is a number or one of the page's facts; and a line
// "enum Name value ... " for each enumeration, its values counted from 0.
// Nothing here copies a layout, a value or a constant by hand.

// The names in `list` (a schema line's names, each followed by one blank);
// throws when it is not such a list.
function namesOf(list, what) {
  if (!/^(?:[A-Za-z_]\w*(?:\[\w+\])? )+$/.test(list)) throw new Error(`${what}: not a list of names: "${list}"`);
  return list.slice(0, -1).split(' ');
}

// The record and enumeration lines of `text`: { records, enumerations },
// each a Map from a name to its list of names.
function parseSchema(text) {
  const records = new Map();
  const enumerations = new Map();
  for (const line of text.split('\n')) {
    if (line === '') continue;
    const match = /^(record|enum) ([A-Za-z_]\w*) (.*)$/.exec(line);
    if (match === null) throw new Error(`not a schema line: "${line}"`);
    const [, what, name, list] = match;
    (what === 'record' ? records : enumerations).set(name, namesOf(list, name));
  }
  return { records, enumerations };
}

// The layout of the record whose fields are `fields`, array lengths taken
// from `facts` (a map of the facts' names to their values, or null while
// the facts themselves are read): a list of { name, at, length } (length
// null for a single int32_t), at counted in int32_t slots, and its size in
// slots.
function layoutOf(name, fields, facts) {
  let at = 0;
  const layout = fields.map((field) => {
    const array = /^(\w+)\[(\w+)\]$/.exec(field);
    if (array === null) return { name: field, at: at++, length: null };
    const [, fieldName, lengthName] = array;
    const length = /^\d+$/.test(lengthName) ? Number(lengthName) : facts?.[lengthName];
    if (!Number.isInteger(length)) throw new Error(`${name}.${fieldName}: no length "${lengthName}"`);
    const entry = { name: fieldName, at, length };
    at += length;
    return entry;
  });
  return { layout, slots: at };
}

// A frozen copy of the `length` int32_t values at `address` in `heap32()`.
function int32sAt(heap32, address, length) {
  if (address % 4 !== 0) throw new Error(`the values at ${address} are not aligned`);
  return Object.freeze(Array.from(new Int32Array(heap32().buffer, address, length)));
}

// A reader of the record laid out as `layout`: read(address) returns the
// record at `address` as a frozen object of its fields, an array field as a
// frozen array; read.size is its size in bytes.
function readerOf({ layout, slots }, heap32) {
  const read = (address) => {
    const values = int32sAt(heap32, address, slots);
    const record = {};
    for (const { name, at, length } of layout) {
      record[name] = length === null ? values[at] : Object.freeze(values.slice(at, at + length));
    }
    return Object.freeze(record);
  };
  read.size = slots * 4;
  return read;
}

// The schema of the module `module`, read once as the page starts. Returns
// { facts, record(name), valueNames(name), enumeration(name),
// int32s(address, length) }:
// the page's facts (a frozen object that throws when asked for a fact the
// module does not declare), a reader of the record `name` (as
// readerOf gives), the names of the enumeration `name`'s values in order,
// the enumeration `name` (a frozen map from each value's name to its
// value) and a frozen copy of an array of int32_t. Asking for a
// record or an enumeration the module does not declare throws.
export function readSchema(module) {
  const heap32 = () => module.HEAP32;
  const { records, enumerations } = parseSchema(module.UTF8ToString(module._WebSchema()));
  const fieldsOf = (name) => {
    if (!records.has(name)) throw new Error(`the module declares no record ${name}`);
    return records.get(name);
  };
  const read = readerOf(layoutOf('PageFacts', fieldsOf('PageFacts'), null), heap32)(module._WebFacts());
  // Each enumeration asked for, made once.
  const frozen = new Map();
  const facts = new Proxy(read, {
    get(target, name) {
      if (typeof name === 'string' && !(name in target)) throw new Error(`the module declares no fact ${name}`);
      return target[name];
    },
  });
  return {
    facts,
    record: (name) => readerOf(layoutOf(name, fieldsOf(name), facts), heap32),
    // The names of the enumeration `name`'s values, in the order of their
    // values, as a frozen list.
    valueNames(name) {
      if (!enumerations.has(name)) throw new Error(`the module declares no enumeration ${name}`);
      return Object.freeze([...enumerations.get(name)]);
    },
    enumeration(name) {
      if (!enumerations.has(name)) throw new Error(`the module declares no enumeration ${name}`);
      if (!frozen.has(name)) frozen.set(name, Object.freeze(Object.fromEntries(enumerations.get(name).map((value, i) => [value, i]))));
      return frozen.get(name);
    },
    int32s: (address, length) => int32sAt(heap32, address, length),
  };
}
