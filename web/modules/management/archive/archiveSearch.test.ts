import { describe, expect, it } from 'vitest';
import type { ArchiveRecord } from '../../../shell/persistence/archive';
import {
  matchesArchiveSearch,
  recordsOfType,
  searchableRecord,
  searchMatches,
  type ArchiveTypeFilter,
  type SearchMatches,
} from './archiveSearch';

const record = (type: string, title: string, date: string, summary: string) =>
  ({ id: title, type, title, date, summary, badge: '' }) as unknown as ArchiveRecord;

const records = [
  record('SPC', 'İş Parçası', '14.12.2026 09:05', 'N=25 ölçüm | Ort=30.005 mm | PPM=484'),
  record('COST', 'Hassas CNC Şaftı', '02.12.2026 17:40', 'Parti: 50 adet | Ağırlık: 3.33 kg | Toplam: 33.507,58 ₺'),
  record('COST', 'FLANŞ ISIL', '30.11.2026 08:00', 'Parti: 10 adet'),
  record('SPC', 'mil ø30', '05.01.2027 10:00', 'N=3 ölçüm'),
];

const titlesFound = (search: string, filter: ArchiveTypeFilter = 'ALL') =>
  records
    .map(searchableRecord)
    .filter((entry) => matchesArchiveSearch(entry, search, filter))
    .map((entry) => entry.record.title);

describe('matchesArchiveSearch', () => {
  it.each([
    ['', ['İş Parçası', 'Hassas CNC Şaftı', 'FLANŞ ISIL', 'mil ø30']],
    ['HASSAS', ['Hassas CNC Şaftı']],
    ['flanş', ['FLANŞ ISIL']],
    ['MİL', []],
    ['MIL', ['mil ø30']],
    ['Ø30', ['mil ø30']],
    ['iş', []],
    ['İş', ['İş Parçası']],
    ['ısıl', []],
    ['isil', ['FLANŞ ISIL']],
    ['12.2026', ['İş Parçası', 'Hassas CNC Şaftı']],
    ['33.507,58', ['Hassas CNC Şaftı']],
    ['ppm=484', ['İş Parçası']],
    [' CNC', ['Hassas CNC Şaftı']],
    [' Hassas', []],
    ['yok', []],
  ])('finds %j in %j', (search, titles) => {
    expect(titlesFound(search)).toEqual(titles);
  });

  it.each([
    ['SPC', '', ['İş Parçası', 'mil ø30']],
    ['COST', '', ['Hassas CNC Şaftı', 'FLANŞ ISIL']],
    ['COST', '12.2026', ['Hassas CNC Şaftı']],
    ['SPC', 'flanş', []],
  ] as const)('with the filter %s narrows %j to its type', (filter, search, titles) => {
    expect(titlesFound(search, filter)).toEqual(titles);
  });

  it('matches a record whose texts are missing only on an empty search', () => {
    const bare = searchableRecord({ id: 'X', type: 'SPC' } as unknown as ArchiveRecord);
    expect(matchesArchiveSearch(bare, '', 'ALL')).toBe(true);
    expect(matchesArchiveSearch(bare, 'undefined', 'ALL')).toBe(false);
  });
});

describe('searchMatches', () => {
  const archive = [...records, record('SPC', 'ΟΔΟΣΑΚΙ', '01.02.2027 10:00', 'N=5 ölçüm')].map(searchableRecord);
  const titles = (matches: SearchMatches, filter: ArchiveTypeFilter = 'ALL') =>
    recordsOfType(matches, filter).map((shown) => shown.title);
  const fullScan = (search: string) =>
    archive.filter((entry) => matchesArchiveSearch(entry, search, 'ALL')).map((entry) => entry.record.title);

  it.each([
    [['H', 'Ha', 'Hassas', 'Hassas C']],
    [['Hassas', 'Has', 'a', '']],
    [['i', 'iş', 'İş']],
    [['I', 'IS', 'ISIL']],
    [['12', '12.', '12.2026', '2.2026']],
    // "Σ" lower-cases to a final sigma at the end of the text and to "σ" before a letter.
    [['ΟΔΟΣ', 'ΟΔΟΣΑ']],
    [['yok', 'yokk', '']],
  ])('keeps finding what a full scan finds while %j is typed', (searches) => {
    let matches: SearchMatches | undefined;
    for (const search of searches) {
      matches = searchMatches(archive, search, matches);
      expect(titles(matches), search).toEqual(fullScan(search));
    }
  });

  it('does not narrow the matches of another archive', () => {
    const before = searchMatches(archive, 'Hassas');
    const reread = [...archive, searchableRecord(record('COST', 'Hassas Cıvata', '03.12.2026 10:00', 'Parti: 5 adet'))];
    expect(titles(searchMatches(reread, 'Hassas C', before))).toEqual(['Hassas CNC Şaftı', 'Hassas Cıvata']);
  });

  it('applies the type filter to the matches', () => {
    expect(titles(searchMatches(archive, '12.2026'), 'COST')).toEqual(['Hassas CNC Şaftı']);
    expect(titles(searchMatches(archive, ''), 'SPC')).toEqual(['İş Parçası', 'mil ø30', 'ΟΔΟΣΑΚΙ']);
  });
});
