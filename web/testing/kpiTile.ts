import { screen } from '@testing-library/react';
import { turkishCaps } from '../shell/ui/turkishCaps';

/** What a result tile shows below its caption; a part the tile leaves out reads as ''. */
export interface KpiTileTexts {
  value: string;
  unit: string;
  sublabel: string;
}

/**
 * Reads the result tile whose caption is `label`, found as a user finds it: by the caption it
 * shows, in capitals (turkishCaps has tests of its own). Fails when no tile or
 * more than one shows that caption.
 */
export function kpiTile(label: string): KpiTileTexts {
  const caption = screen.getByText(turkishCaps(label));
  const valueRow = caption.nextElementSibling;
  if (!valueRow) throw new Error(`"${label}" is a caption without a value row, not a result tile`);
  return {
    value: valueRow.children[0]?.textContent ?? '',
    unit: valueRow.children[1]?.textContent ?? '',
    sublabel: valueRow.nextElementSibling?.textContent ?? '',
  };
}
