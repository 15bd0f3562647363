/** A figure and its unit joined by a no-break space, so a wrapping summary never parts them. */
export const withUnit = (figure: string | number, unit: string) => `${figure}\u00a0${unit}`;
