// The counts of a search as bars, each as long as its figure against the
// longest, so that they are to scale at any width: the sentinel search's
// comparisons against the value and index tests of a loop that tests the
// index at every step; each bar's figure and meaning written beside it.

// One bar: a track the full width, holding end to end a part for each of
// `parts` ([class, figure]), each part's width its share of `most`.
function bar(parts, most) {
  const track = document.createElement('span');
  track.className = 'bar-track';
  for (const [kind, figure] of parts) {
    const part = document.createElement('span');
    part.className = `bar ${kind}`;
    part.style.width = `${(100 * figure) / Math.max(1, most)}%`;
    part.dataset.figure = String(figure);
    track.append(part);
  }
  return track;
}

// Draws into `container` the bars of `search` (a TableSearch record), with
// the texts that name and explain each figure; nothing for null.
export function drawSearchBars(container, search, texts) {
  if (search === null) {
    container.replaceChildren();
    return;
  }
  const bounded = search.bounded_value_tests + search.bounded_index_tests;
  const most = Math.max(search.comparisons, bounded);
  const row = (title, parts, notes) => {
    const figure = document.createElement('div');
    figure.className = 'bar-row';
    const heading = document.createElement('p');
    heading.className = 'bar-title';
    heading.textContent = title;
    const explained = document.createElement('ul');
    explained.className = 'bar-notes';
    for (const [kind, note] of notes) {
      const item = document.createElement('li');
      const swatch = document.createElement('span');
      swatch.className = `swatch ${kind}`;
      swatch.setAttribute('aria-hidden', 'true');
      item.append(swatch, note);
      explained.append(item);
    }
    figure.append(heading, bar(parts, most), explained);
    return figure;
  };
  container.replaceChildren(
    row(texts.barSentinel(search.comparisons), [['bar-comparisons', search.comparisons]],
      [['bar-comparisons', texts.comparisonsMean(search.comparisons)]]),
    row(texts.barBounded(bounded),
      [['bar-values', search.bounded_value_tests], ['bar-indexes', search.bounded_index_tests]],
      [['bar-values', texts.valueTestsMean(search.bounded_value_tests)],
        ['bar-indexes', texts.indexTestsMean(search.bounded_index_tests)]]),
  );
}
